<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>FormatFileSize</name>
    <message>
        <source>%1 Byte</source>
        <comment>a size below a kilobyte</comment>
        <translation>%1 octets</translation>
    </message>
</context>
<context>
    <name>TAboutForm</name>
    <message>
        <source>About</source>
        <comment>the window that tells of the program</comment>
        <translation>À propos</translation>
    </message>
    <message>
        <source>Homepage</source>
        <translation>Site web</translation>
    </message>
    <message>
        <source>Licence</source>
        <translation>Licence</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Copyright © %1 %2</source>
        <comment>years, then the maker</comment>
        <translation>Copyright © %1 %2</translation>
    </message>
    <message>
        <source>%1
%2

You may use %1 free of charge.

You may pass the unmodified installer of %1 on to others free of charge, whole and together with these terms. Selling it, bundling it with other software or passing on a modified copy needs the written consent of %3.

You are responsible for what you download with %1 and for respecting the terms of the sites you download from and the rights of the authors of what you download.

%1 is provided &quot;as is&quot;, without warranty of any kind, express or implied, including but not limited to the warranties of merchantability, fitness for a particular purpose and non-infringement. In no event shall %3 be liable for any claim, damages or other liability arising from the program or its use.</source>
        <translation>%1
%2

Vous pouvez utiliser %1 gratuitement.

Vous pouvez transmettre gratuitement à d&apos;autres personnes le programme d&apos;installation non modifié de %1, en entier et accompagné des présentes conditions. Sa vente, son intégration à d&apos;autres logiciels ou la transmission d&apos;une copie modifiée nécessitent l&apos;accord écrit de %3.

Vous êtes responsable de ce que vous téléchargez avec %1 ainsi que du respect des conditions des sites depuis lesquels vous téléchargez et des droits des auteurs de ce que vous téléchargez.

%1 est fourni &quot;en l&apos;état&quot;, sans garantie d&apos;aucune sorte, expresse ou implicite, y compris, sans s&apos;y limiter, les garanties de qualité marchande, d&apos;adéquation à un usage particulier et d&apos;absence de contrefaçon. En aucun cas %3 ne pourra être tenu responsable de toute réclamation, de tout dommage ou de toute autre responsabilité découlant du programme ou de son utilisation.</translation>
    </message>
</context>
<context>
    <name>TApplication</name>
    <message>
        <source>Unknown error.</source>
        <translation>Erreur inconnue.</translation>
    </message>
</context>
<context>
    <name>TBatchAddForm</name>
    <message>
        <source>Add Video Links in Batch</source>
        <translation>Ajouter des liens vidéo par lot</translation>
    </message>
    <message>
        <source>Please enter links below, one link per line.</source>
        <translation>Veuillez saisir les liens ci-dessous, un lien par ligne.</translation>
    </message>
    <message>
        <source>Links</source>
        <translation>Liens</translation>
    </message>
    <message>
        <source>Add</source>
        <comment>add the links typed</comment>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>Please add links first.</source>
        <translation>Veuillez d&apos;abord ajouter des liens.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
</context>
<context>
    <name>TClipboardWatch</name>
    <message>
        <source>The clipboard holds more than %1 MB of text; it was not read for links.</source>
        <translation>Le presse-papiers contient plus de %1 Mo de texte ; il n&apos;a pas été parcouru à la recherche de liens.</translation>
    </message>
    <message numerus="yes">
        <source>The clipboard holds more than %n links; they were not added.</source>
        <translation>
            <numerusform>Le presse-papiers contient plus de %n lien ; ils n&apos;ont pas été ajoutés.</numerusform>
            <numerusform>Le presse-papiers contient plus de %n liens ; ils n&apos;ont pas été ajoutés.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TCommandExplanation</name>
    <message>
        <source>Defaults and settings</source>
        <translation>Valeurs par défaut et paramètres</translation>
    </message>
    <message>
        <source>Preset</source>
        <translation>Préréglage</translation>
    </message>
    <message>
        <source>Preset &quot;%1&quot;</source>
        <translation>Préréglage &quot;%1&quot;</translation>
    </message>
    <message>
        <source>This row</source>
        <translation>Cette ligne</translation>
    </message>
    <message>
        <source>Extra options (Settings → Downloads)</source>
        <translation>Options supplémentaires (Paramètres → Téléchargements)</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>Subtitles</source>
        <translation>Sous-titres</translation>
    </message>
    <message>
        <source>Conversion</source>
        <translation>Conversion</translation>
    </message>
    <message>
        <source>Part of the video</source>
        <translation>Partie de la vidéo</translation>
    </message>
    <message>
        <source>Tags</source>
        <translation>Balises</translation>
    </message>
    <message>
        <source>Chapters</source>
        <translation>Chapitres</translation>
    </message>
    <message>
        <source>Cover picture</source>
        <translation>Image de couverture</translation>
    </message>
    <message>
        <source>SponsorBlock</source>
        <translation>SponsorBlock</translation>
    </message>
    <message>
        <source>Output folder</source>
        <translation>Dossier de sortie</translation>
    </message>
    <message>
        <source>Speed limit</source>
        <translation>Limite de vitesse</translation>
    </message>
    <message>
        <source>Go on after errors</source>
        <translation>Continuer après les erreurs</translation>
    </message>
    <message>
        <source>Engine options</source>
        <translation>Options du moteur</translation>
    </message>
    <message>
        <source>%1 · %2: %3</source>
        <translation>%1 · %2 : %3</translation>
    </message>
    <message>
        <source>Set twice: %1 of %2 (&quot;%3&quot;) is left out; %4 sets it (&quot;%5&quot;).</source>
        <translation>Défini deux fois : %1 venant de %2 (&quot;%3&quot;) est omis ; %4 le définit (&quot;%5&quot;).</translation>
    </message>
    <message>
        <source>Set twice: %1 by %2 (&quot;%3&quot;) and by %4 (&quot;%5&quot;); the engine follows the latter.</source>
        <translation>Défini deux fois : %1 par %2 (&quot;%3&quot;) et par %4 (&quot;%5&quot;) ; le moteur retient le second.</translation>
    </message>
</context>
<context>
    <name>TCommandLineGenerator</name>
    <message>
        <source>off</source>
        <translation>désactivé</translation>
    </message>
    <message>
        <source>none</source>
        <translation>aucun</translation>
    </message>
    <message>
        <source>none: youtube-dl cannot add them</source>
        <translation>aucun : youtube-dl ne peut pas les ajouter</translation>
    </message>
    <message>
        <source>none: youtube-dl cannot ask it</source>
        <translation>aucun : youtube-dl ne peut pas le demander</translation>
    </message>
</context>
<context>
    <name>TCommandViewForm</name>
    <message>
        <source>Command</source>
        <translation>Commande</translation>
    </message>
</context>
<context>
    <name>TDesktopNotifications</name>
    <message>
        <source>Show</source>
        <comment>the action of a notification: show the row</comment>
        <translation>Afficher</translation>
    </message>
</context>
<context>
    <name>TDownloadNotifier</name>
    <message>
        <source>Batch finished: %1 done, %2 failed</source>
        <translation>Lot terminé : %1 réussi(s), %2 en échec</translation>
    </message>
    <message numerus="yes">
        <source>%n skipped</source>
        <translation>
            <numerusform>%n ignoré</numerusform>
            <numerusform>%n ignorés</numerusform>
        </translation>
    </message>
    <message>
        <source>Downloaded: %1</source>
        <translation>Téléchargé : %1</translation>
    </message>
    <message>
        <source>Download failed: %1 — %2</source>
        <translation>Échec du téléchargement : %1 — %2</translation>
    </message>
</context>
<context>
    <name>TEncodingSelectionForm</name>
    <message>
        <source>Encoding Format Selection</source>
        <translation>Choix du format de conversion</translation>
    </message>
    <message>
        <source>Convert to:</source>
        <translation>Convertir en :</translation>
    </message>
</context>
<context>
    <name>TEncodingTemplate</name>
    <message>
        <source>Do not convert</source>
        <translation>Ne pas convertir</translation>
    </message>
</context>
<context>
    <name>TEngineHealth</name>
    <message>
        <source>Python</source>
        <translation>Python</translation>
    </message>
    <message>
        <source>%1: older than the engine&apos;s current releases run on</source>
        <translation>%1 : plus ancien que ce que prennent en charge les versions actuelles du moteur</translation>
    </message>
    <message>
        <source>Download engine</source>
        <translation>Moteur de téléchargement</translation>
    </message>
    <message>
        <source>%1 at %2 did not say what it is: %3</source>
        <translation>%1 dans %2 n’a pas dit ce qu’il est : %3</translation>
    </message>
    <message>
        <source>released on %1, more than half a year ago: the sites have changed since</source>
        <translation>publié le %1, il y a plus de six mois : les sites ont changé depuis</translation>
    </message>
    <message>
        <source>released on %1, more than two months ago: an update may help</source>
        <translation>publié le %1, il y a plus de deux mois : une mise à jour peut aider</translation>
    </message>
    <message>
        <source>JavaScript runtime</source>
        <translation>Environnement d’exécution JavaScript</translation>
    </message>
    <message>
        <source>this engine release names none: update it</source>
        <translation>cette version du moteur n’en nomme aucun : mettez-le à jour</translation>
    </message>
    <message>
        <source>none found: some sites&apos; formats go missing without one</source>
        <translation>aucun trouvé : sans lui, des formats de certains sites manquent</translation>
    </message>
    <message>
        <source>%1: too old for the engine</source>
        <translation>%1 : trop ancien pour le moteur</translation>
    </message>
    <message>
        <source>Challenge solver</source>
        <translation>Résolution des défis</translation>
    </message>
    <message>
        <source>not installed with this engine</source>
        <translation>non installé avec ce moteur</translation>
    </message>
    <message>
        <source>Impersonation</source>
        <translation>Imitation de navigateur</translation>
    </message>
    <message>
        <source>available</source>
        <translation>disponible</translation>
    </message>
    <message>
        <source>unavailable: sites that check the browser may refuse the engine</source>
        <translation>indisponible : les sites qui vérifient le navigateur peuvent refuser le moteur</translation>
    </message>
    <message>
        <source>Proof-of-origin tokens</source>
        <translation>Jetons de preuve d’origine</translation>
    </message>
    <message>
        <source>no provider (few sites ask for one)</source>
        <translation>aucun fournisseur (peu de sites en demandent)</translation>
    </message>
    <message>
        <source>not found: video and audio that come apart cannot be joined</source>
        <translation>introuvable : la vidéo et l’audio fournis séparément ne peuvent pas être réunis</translation>
    </message>
    <message>
        <source>Output folder</source>
        <translation>Dossier de sortie</translation>
    </message>
    <message>
        <source>%1 cannot be written: choose another under Settings</source>
        <translation>%1 n’est pas accessible en écriture : choisissez-en un autre dans Paramètres</translation>
    </message>
    <message>
        <source>%1, %2 free</source>
        <translation>%1, %2 libres</translation>
    </message>
    <message>
        <source>Cookies</source>
        <translation>Cookies</translation>
    </message>
    <message>
        <source>from the browser %1</source>
        <translation>du navigateur %1</translation>
    </message>
    <message>
        <source>none chosen (sites that want you signed in will refuse)</source>
        <translation>aucun choisi (les sites qui exigent une connexion refuseront)</translation>
    </message>
    <message>
        <source>%1 cannot be read</source>
        <translation>%1 ne peut pas être lu</translation>
    </message>
    <message>
        <source>%1: %2 cookies, %3 of them expired</source>
        <translation>%1 : %2 cookies, dont %3 expirés</translation>
    </message>
    <message>
        <source>Test with this link</source>
        <translation>Test avec ce lien</translation>
    </message>
    <message>
        <source>the engine reads it: &quot;%1&quot;, %2 formats; a download would start</source>
        <translation>le moteur le lit : « %1 », %2 formats ; un téléchargement démarrerait</translation>
    </message>
    <message>
        <source>Runtimes found</source>
        <translation>Environnements d’exécution trouvés</translation>
    </message>
    <message>
        <source>handed to the engine: %1; on this computer: %2</source>
        <translation>transmis au moteur : %1 ; sur cet ordinateur : %2</translation>
    </message>
    <message>
        <source>none</source>
        <translation>aucun</translation>
    </message>
    <message>
        <source>Proxy</source>
        <translation>Proxy</translation>
    </message>
    <message>
        <source>%1 answers</source>
        <translation>%1 répond</translation>
    </message>
    <message>
        <source>%1 cannot be reached: %2</source>
        <translation>%1 est injoignable : %2</translation>
    </message>
    <message>
        <source>%1 for %2, %3 of them expired</source>
        <translation>%1 pour %2, dont %3 expirés</translation>
    </message>
</context>
<context>
    <name>TEngineHealthForm</name>
    <message>
        <source>Good</source>
        <translation>Bon</translation>
    </message>
    <message>
        <source>Worth a look</source>
        <translation>À vérifier</translation>
    </message>
    <message>
        <source>Problem</source>
        <translation>Problème</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Mettre à jour</translation>
    </message>
    <message>
        <source>Switch to nightly</source>
        <translation>Passer à nightly</translation>
    </message>
    <message>
        <source>Install deno</source>
        <translation>Installer deno</translation>
    </message>
    <message>
        <source>Cookies…</source>
        <translation>Cookies…</translation>
    </message>
    <message>
        <source>Engine health</source>
        <translation>État du moteur</translation>
    </message>
    <message>
        <source>Copy report</source>
        <translation>Copier le rapport</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Testing...</source>
        <translation>Test en cours...</translation>
    </message>
    <message>
        <source>Test with this &amp;link:</source>
        <translation>Tester avec ce &amp;lien :</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Tester</translation>
    </message>
</context>
<context>
    <name>TEngineInUse</name>
    <message>
        <source>Question</source>
        <translation>Question</translation>
    </message>
    <message>
        <source>%1 needs a JavaScript runtime for some sites. Install deno now?</source>
        <translation>%1 a besoin d&apos;un environnement d&apos;exécution JavaScript pour certains sites. Installer deno maintenant ?</translation>
    </message>
</context>
<context>
    <name>TFeedbackForm</name>
    <message>
        <source>Sending...</source>
        <translation>Envoi...</translation>
    </message>
    <message>
        <source>Feedback</source>
        <translation>Commentaires</translation>
    </message>
    <message>
        <source>Your email:</source>
        <translation>Votre adresse e-mail :</translation>
    </message>
    <message>
        <source>Your message:</source>
        <translation>Votre message :</translation>
    </message>
    <message>
        <source>Send the logs</source>
        <translation>Envoyer les journaux</translation>
    </message>
    <message>
        <source>Logs sent with your message</source>
        <translation>Journaux envoyés avec votre message</translation>
    </message>
    <message>
        <source>These files hold the links and titles of your videos and the names of your folders.</source>
        <translation>Ces fichiers contiennent les liens et les titres de vos vidéos ainsi que les noms de vos dossiers.</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Envoyer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>The logs could not be packed.</source>
        <translation>Les journaux n&apos;ont pas pu être compressés.</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <comment>a packed file&apos;s name and its size</comment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>No log files.</source>
        <translation>Aucun fichier journal.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Please enter your email address.</source>
        <translation>Veuillez saisir votre adresse e-mail.</translation>
    </message>
    <message>
        <source>Please enter a valid email address.</source>
        <translation>Veuillez saisir une adresse e-mail valide.</translation>
    </message>
    <message>
        <source>Please enter your message.</source>
        <translation>Veuillez saisir votre message.</translation>
    </message>
    <message>
        <source>Thank you for your feedback!</source>
        <translation>Merci pour vos commentaires !</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Succès</translation>
    </message>
    <message>
        <source>There was a problem while sending your feedback. Please try again later.</source>
        <translation>Un problème est survenu lors de l&apos;envoi de vos commentaires. Veuillez réessayer plus tard.</translation>
    </message>
</context>
<context>
    <name>TFileMoves</name>
    <message>
        <source>Finishing downloads...</source>
        <translation>Finalisation des téléchargements...</translation>
    </message>
</context>
<context>
    <name>TFormatRule</name>
    <message>
        <source>Best audio</source>
        <translation>Meilleur audio</translation>
    </message>
    <message>
        <source>Best audio %1</source>
        <translation>Meilleur audio %1</translation>
    </message>
    <message>
        <source>Best video up to %1p</source>
        <translation>Meilleure vidéo jusqu&apos;à %1p</translation>
    </message>
    <message>
        <source>Best video up to %1p %2</source>
        <translation>Meilleure vidéo jusqu&apos;à %1p %2</translation>
    </message>
    <message>
        <source>Best video</source>
        <translation>Meilleure vidéo</translation>
    </message>
    <message>
        <source>Best video %1</source>
        <translation>Meilleure vidéo %1</translation>
    </message>
</context>
<context>
    <name>TFormatSelectionForm</name>
    <message>
        <source>Format Selection</source>
        <translation>Choix du format</translation>
    </message>
    <message>
        <source>Format:</source>
        <translation>Format :</translation>
    </message>
</context>
<context>
    <name>TKeptList</name>
    <message>
        <source>The subscriptions kept in the same file could not be taken over: %1 They are still in &quot;%2&quot;.</source>
        <translation>Les abonnements conservés dans le même fichier n&apos;ont pas pu être repris : %1 Ils se trouvent toujours dans &quot;%2&quot;.</translation>
    </message>
</context>
<context>
    <name>TKeptRows</name>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
</context>
<context>
    <name>TLanguageNames</name>
    <message>
        <source>LANGUAGE_CODE</source>
        <comment>The code of the language of this translation as QLocale names it (de, fr, pt_BR): language names are shown and sorted in it</comment>
        <translation>fr</translation>
    </message>
    <message>
        <source>No subtitles</source>
        <translation>Pas de sous-titres</translation>
    </message>
</context>
<context>
    <name>TLogForm</name>
    <message>
        <source>Logs</source>
        <translation>Journaux</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Save</source>
        <comment>save the logs to a file</comment>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Clear</source>
        <comment>empty the list of logs</comment>
        <translation>Effacer</translation>
    </message>
    <message>
        <source>Save Logs</source>
        <translation>Enregistrer les journaux</translation>
    </message>
    <message>
        <source>CSV Files (*.csv)</source>
        <comment>keep the pattern in brackets</comment>
        <translation>Fichiers CSV (*.csv)</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Clear all logs?</source>
        <translation>Effacer tous les journaux ?</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirmer</translation>
    </message>
</context>
<context>
    <name>TLogListModel</name>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Message</translation>
    </message>
</context>
<context>
    <name>TMainForm</name>
    <message numerus="yes">
        <source>%n of these videos were downloaded before. Leave them out?</source>
        <translation>
            <numerusform>%n de ces vidéos a déjà été téléchargée. L&apos;ignorer ?</numerusform>
            <numerusform>%n de ces vidéos ont déjà été téléchargées. Les ignorer ?</numerusform>
        </translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Question</translation>
    </message>
    <message>
        <source>Adding video from clipboard...</source>
        <translation>Ajout de la vidéo depuis le presse-papiers...</translation>
    </message>
    <message>
        <source>Adding videos from clipboard...</source>
        <translation>Ajout des vidéos depuis le presse-papiers...</translation>
    </message>
    <message>
        <source>Added the link copied to the clipboard.</source>
        <translation>Le lien copié dans le presse-papiers a été ajouté.</translation>
    </message>
    <message>
        <source>The link copied to the clipboard was not added.</source>
        <translation>Le lien copié dans le presse-papiers n&apos;a pas été ajouté.</translation>
    </message>
    <message numerus="yes">
        <source>Added %1 of %n links copied to the clipboard.</source>
        <translation>
            <numerusform>Liens ajoutés : %1 sur %n copié dans le presse-papiers.</numerusform>
            <numerusform>Liens ajoutés : %1 sur les %n copiés dans le presse-papiers.</numerusform>
        </translation>
    </message>
    <message>
        <source> The log tells why.</source>
        <translation> Le journal en indique la raison.</translation>
    </message>
    <message numerus="yes">
        <source>Restoring %n videos…</source>
        <translation>
            <numerusform>Restauration de %n vidéo…</numerusform>
            <numerusform>Restauration de %n vidéos…</numerusform>
        </translation>
    </message>
    <message>
        <source>Please wait...</source>
        <translation>Veuillez patienter...</translation>
    </message>
    <message>
        <source>Norvan Video Downloader Export Files (*.nvf)</source>
        <translation>Fichiers d&apos;exportation de Norvan Video Downloader (*.nvf)</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exporter</translation>
    </message>
    <message>
        <source>Exporting</source>
        <translation>Exportation</translation>
    </message>
    <message>
        <source>Exported your video info to file. You can import it later.</source>
        <translation>Les informations de vos vidéos ont été exportées dans un fichier. Vous pourrez les importer plus tard.</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Succès</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importer</translation>
    </message>
    <message>
        <source>Importing</source>
        <translation>Importation</translation>
    </message>
    <message>
        <source>Importing %1 of %2</source>
        <translation>Importation de %1 sur %2</translation>
    </message>
    <message>
        <source>Export to text</source>
        <translation>Exporter en texte</translation>
    </message>
    <message>
        <source>Text Files (*.txt)</source>
        <translation>Fichiers texte (*.txt)</translation>
    </message>
    <message>
        <source>Exporting links...</source>
        <translation>Exportation des liens...</translation>
    </message>
    <message>
        <source>Import from text</source>
        <translation>Importer depuis un texte</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation>Fichiers texte (*.txt)</translation>
    </message>
    <message>
        <source>Please add link some links first.</source>
        <translation>Veuillez d&apos;abord ajouter des liens.</translation>
    </message>
    <message>
        <source>Unable to start batch download. Perhaps all items are already active.</source>
        <translation>Impossible de lancer le téléchargement par lot. Tous les éléments sont peut-être déjà actifs.</translation>
    </message>
    <message>
        <source>Stop batch downloads?</source>
        <translation>Arrêter les téléchargements par lot ?</translation>
    </message>
    <message>
        <source>Stop</source>
        <comment>the title of the question whether to stop the batch</comment>
        <translation>Arrêter</translation>
    </message>
    <message numerus="yes">
        <source>%n active download(s), Speed: %1/s</source>
        <translation>
            <numerusform>%n téléchargement actif, vitesse : %1/s</numerusform>
            <numerusform>%n téléchargements actifs, vitesse : %1/s</numerusform>
        </translation>
    </message>
    <message>
        <source>Clear the list and remove all videos?</source>
        <translation>Vider la liste et supprimer toutes les vidéos ?</translation>
    </message>
    <message>
        <source>Enter playlist / user link</source>
        <translation>Saisissez le lien de la playlist / de l&apos;utilisateur</translation>
    </message>
    <message>
        <source>Adding playlist / user...</source>
        <translation>Ajout de la playlist / de l&apos;utilisateur...</translation>
    </message>
    <message>
        <source>Extracting playlist info</source>
        <translation>Extraction des informations de la playlist</translation>
    </message>
    <message numerus="yes">
        <source>Found %n videos</source>
        <translation>
            <numerusform>%n vidéo trouvée</numerusform>
            <numerusform>%n vidéos trouvées</numerusform>
        </translation>
    </message>
    <message>
        <source>Program found some links. Would you like to add them?</source>
        <translation>Le programme a trouvé des liens. Voulez-vous les ajouter ?</translation>
    </message>
    <message>
        <source>Add Links</source>
        <translation>Ajouter des liens</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this?</source>
        <translation>Voulez-vous vraiment supprimer cet élément ?</translation>
    </message>
    <message numerus="yes">
        <source>Are you sure you want to delete these %n videos?</source>
        <translation>
            <numerusform>Voulez-vous vraiment supprimer %n vidéo ?</numerusform>
            <numerusform>Voulez-vous vraiment supprimer ces %n vidéos ?</numerusform>
        </translation>
    </message>
    <message>
        <source>Adding videos in batch...</source>
        <translation>Ajout des vidéos par lot...</translation>
    </message>
    <message>
        <source>Enter link here:</source>
        <translation>Saisissez le lien ici :</translation>
    </message>
    <message>
        <source>Enter video link</source>
        <translation>Saisissez le lien de la vidéo</translation>
    </message>
    <message>
        <source>Adding video...</source>
        <translation>Ajout de la vidéo...</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirmer</translation>
    </message>
    <message>
        <source>Paste Link</source>
        <translation>Coller le lien</translation>
    </message>
    <message>
        <source>Paste Playlist</source>
        <translation>Coller la playlist</translation>
    </message>
    <message>
        <source>Add Single Link</source>
        <translation>Ajouter un lien</translation>
    </message>
    <message>
        <source>Add Playlist / User</source>
        <translation>Ajouter une playlist / un utilisateur</translation>
    </message>
    <message>
        <source>Add Links in Batch</source>
        <translation>Ajouter des liens par lot</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Clear List</source>
        <translation>Vider la liste</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>Logs</source>
        <translation>Journaux</translation>
    </message>
    <message>
        <source>Output Folder</source>
        <translation>Dossier de sortie</translation>
    </message>
    <message>
        <source>Donate</source>
        <translation>Faire un don</translation>
    </message>
    <message>
        <source>Update download engine</source>
        <translation>Mettre à jour le moteur de téléchargement</translation>
    </message>
    <message>
        <source>Send feedback</source>
        <translation>Envoyer des commentaires</translation>
    </message>
    <message>
        <source>Change log</source>
        <translation>Historique des modifications</translation>
    </message>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>As Single Video</source>
        <translation>Comme vidéo unique</translation>
    </message>
    <message>
        <source>As Playlist</source>
        <translation>Comme playlist</translation>
    </message>
    <message>
        <source>Add Link</source>
        <translation>Ajouter un lien</translation>
    </message>
    <message>
        <source>Download Folder</source>
        <translation>Dossier de téléchargement</translation>
    </message>
    <message>
        <source>Download All</source>
        <translation>Tout télécharger</translation>
    </message>
    <message>
        <source>Stop All</source>
        <translation>Tout arrêter</translation>
    </message>
    <message>
        <source>Links</source>
        <translation>Liens</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Édition</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>0 active downloads, Speed: N/A</source>
        <translation>0 téléchargement actif, vitesse : N/D</translation>
    </message>
    <message>
        <source>Add playlist</source>
        <translation>Ajouter une playlist</translation>
    </message>
    <message numerus="yes">
        <source>Download these %n videos with:</source>
        <translation>
            <numerusform>Télécharger %n vidéo avec :</numerusform>
            <numerusform>Télécharger ces %n vidéos avec :</numerusform>
        </translation>
    </message>
    <message>
        <source>Subscribe...</source>
        <translation>S&apos;abonner...</translation>
    </message>
    <message>
        <source>Subscriptions...</source>
        <translation>Abonnements...</translation>
    </message>
    <message>
        <source>Looking at the download engine...</source>
        <translation>Examen du moteur de téléchargement...</translation>
    </message>
    <message>
        <source>Engine health</source>
        <translation>État du moteur</translation>
    </message>
</context>
<context>
    <name>TPresetCheck</name>
    <message>
        <source>its id is not one the program gives.</source>
        <translation>son identifiant n&apos;est pas de ceux que le programme attribue.</translation>
    </message>
    <message>
        <source>its format is neither video nor audio.</source>
        <translation>son format n&apos;est ni vidéo ni audio.</translation>
    </message>
    <message>
        <source>its highest picture is no height.</source>
        <translation>sa hauteur d&apos;image maximale n&apos;est pas une hauteur valide.</translation>
    </message>
    <message>
        <source>its container is not one the program knows.</source>
        <translation>son conteneur n&apos;est pas connu du programme.</translation>
    </message>
    <message numerus="yes">
        <source>it names more than %n subtitle languages.</source>
        <translation>
            <numerusform>il indique plus de %n langue de sous-titres.</numerusform>
            <numerusform>il indique plus de %n langues de sous-titres.</numerusform>
        </translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no subtitle language.</source>
        <translation>&quot;%1&quot; n&apos;est pas une langue de sous-titres.</translation>
    </message>
    <message>
        <source>its part of the video does not begin before it ends.</source>
        <translation>sa partie de la vidéo ne commence pas avant sa fin.</translation>
    </message>
    <message>
        <source>it names SponsorBlock categories the service does not know.</source>
        <translation>il indique des catégories SponsorBlock que le service ne connaît pas.</translation>
    </message>
    <message>
        <source>its output folder is not a whole path.</source>
        <translation>son dossier de sortie n&apos;est pas un chemin complet.</translation>
    </message>
    <message numerus="yes">
        <source>its extra engine options are longer than %n characters.</source>
        <translation>
            <numerusform>ses options supplémentaires du moteur dépassent %n caractère.</numerusform>
            <numerusform>ses options supplémentaires du moteur dépassent %n caractères.</numerusform>
        </translation>
    </message>
    <message>
        <source>A preset cannot be used: %1</source>
        <translation>Un préréglage ne peut pas être utilisé : %1</translation>
    </message>
    <message>
        <source>The preset &quot;%1&quot; cannot be used: %2</source>
        <translation>Le préréglage &quot;%1&quot; ne peut pas être utilisé : %2</translation>
    </message>
    <message>
        <source>its output folder is not a whole path without &quot;..&quot;</source>
        <translation>son dossier de sortie n&apos;est pas un chemin complet sans &quot;..&quot;</translation>
    </message>
    <message>
        <source>its output folder lies on the network</source>
        <translation>son dossier de sortie se trouve sur le réseau</translation>
    </message>
    <message>
        <source>its output folder is a folder of the system or a hidden one</source>
        <translation>son dossier de sortie est un dossier du système ou un dossier caché</translation>
    </message>
    <message>
        <source>its output folder is not one you can write to</source>
        <translation>vous ne pouvez pas écrire dans son dossier de sortie</translation>
    </message>
</context>
<context>
    <name>TPresetList</name>
    <message>
        <source>Video (best)</source>
        <translation>Vidéo (meilleure)</translation>
    </message>
    <message>
        <source>Audio only</source>
        <translation>Audio seul</translation>
    </message>
    <message>
        <source>Video 720p with subtitles</source>
        <translation>Vidéo 720p avec sous-titres</translation>
    </message>
    <message>
        <source>A preset needs a name.</source>
        <translation>Un préréglage doit avoir un nom.</translation>
    </message>
    <message numerus="yes">
        <source>The name of a preset is at most %n characters long.</source>
        <translation>
            <numerusform>Le nom d&apos;un préréglage comporte au plus %n caractère.</numerusform>
            <numerusform>Le nom d&apos;un préréglage comporte au plus %n caractères.</numerusform>
        </translation>
    </message>
    <message>
        <source>The name of a preset holds no control characters.</source>
        <translation>Le nom d&apos;un préréglage ne peut pas contenir de caractères de contrôle.</translation>
    </message>
    <message>
        <source>A preset named &quot;%1&quot; exists already.</source>
        <translation>Un préréglage nommé &quot;%1&quot; existe déjà.</translation>
    </message>
    <message numerus="yes">
        <source>There can be at most %n presets.</source>
        <translation>
            <numerusform>Il peut y avoir au plus %n préréglage.</numerusform>
            <numerusform>Il peut y avoir au plus %n préréglages.</numerusform>
        </translation>
    </message>
    <message>
        <source>The preset is gone.</source>
        <translation>Le préréglage n&apos;existe plus.</translation>
    </message>
    <message>
        <source>%1 (copy)</source>
        <translation>%1 (copie)</translation>
    </message>
    <message>
        <source>%1 (copy %2)</source>
        <translation>%1 (copie %2)</translation>
    </message>
    <message>
        <source>The last preset cannot be deleted.</source>
        <translation>Le dernier préréglage ne peut pas être supprimé.</translation>
    </message>
</context>
<context>
    <name>TPresetSelectionForm</name>
    <message>
        <source>Preset Selection</source>
        <translation>Choix du préréglage</translation>
    </message>
    <message>
        <source>Preset:</source>
        <translation>Préréglage :</translation>
    </message>
</context>
<context>
    <name>TPresetStore</name>
    <message>
        <source>It holds no preset.</source>
        <translation>Il ne contient aucun préréglage.</translation>
    </message>
    <message>
        <source>The presets (&quot;%1&quot;) could not be read: %2 The file was left as it is; until the next start the built-in presets serve and changes are not kept.</source>
        <translation>Les préréglages (&quot;%1&quot;) n&apos;ont pas pu être lus : %2 Le fichier a été laissé tel quel ; jusqu&apos;au prochain démarrage, les préréglages intégrés sont utilisés et les modifications ne sont pas conservées.</translation>
    </message>
    <message>
        <source>The presets could not be read: %1 The file was set aside as &quot;%2&quot;. The built-in presets take its place.</source>
        <translation>Les préréglages n&apos;ont pas pu être lus : %1 Le fichier a été mis de côté sous le nom &quot;%2&quot;. Les préréglages intégrés le remplacent.</translation>
    </message>
    <message>
        <source>The presets could not be read: %1 It could not be set aside as &quot;%2&quot;; until the next start the built-in presets serve and changes are not kept.</source>
        <translation>Les préréglages n&apos;ont pas pu être lus : %1 Le fichier n&apos;a pas pu être mis de côté sous le nom &quot;%2&quot; ; jusqu&apos;au prochain démarrage, les préréglages intégrés sont utilisés et les modifications ne sont pas conservées.</translation>
    </message>
    <message>
        <source>The presets are not kept in this run: &quot;%1&quot; could not be read and is not written over.</source>
        <translation>Les préréglages ne sont pas conservés lors de cette session : &quot;%1&quot; n&apos;a pas pu être lu et n&apos;est pas écrasé.</translation>
    </message>
    <message>
        <source>A preset must be the default.</source>
        <translation>L&apos;un des préréglages doit être celui par défaut.</translation>
    </message>
    <message>
        <source>The presets of &quot;%1&quot; cannot be imported: %2</source>
        <translation>Les préréglages de &quot;%1&quot; ne peuvent pas être importés : %2</translation>
    </message>
    <message>
        <source>Preset &quot;%1&quot;:</source>
        <translation>Préréglage « %1 » :</translation>
    </message>
    <message>
        <source>    Extra engine options: %1</source>
        <translation>    Options supplémentaires du moteur : %1</translation>
    </message>
    <message>
        <source>    Output folder: %1</source>
        <translation>    Dossier de sortie : %1</translation>
    </message>
    <message>
        <source>        Not taken: %1.</source>
        <translation>        Non repris : %1.</translation>
    </message>
</context>
<context>
    <name>TPresetsFile</name>
    <message>
        <source>It is larger than %1 KB.</source>
        <translation>Il dépasse %1 Ko.</translation>
    </message>
    <message>
        <source>It holds more values, or values nested deeper, than a presets file does.</source>
        <translation>Il contient plus de valeurs, ou des valeurs plus imbriquées, qu&apos;un fichier de préréglages.</translation>
    </message>
    <message>
        <source>It is not a presets file: the text is not JSON.</source>
        <translation>Ce n&apos;est pas un fichier de préréglages : le texte n&apos;est pas du JSON.</translation>
    </message>
    <message>
        <source>It is not a presets file.</source>
        <translation>Ce n&apos;est pas un fichier de préréglages.</translation>
    </message>
    <message>
        <source>It was written by a newer version of the program.</source>
        <translation>Il a été écrit par une version plus récente du programme.</translation>
    </message>
    <message numerus="yes">
        <source>It holds more than %n presets.</source>
        <translation>
            <numerusform>Il contient plus de %n préréglage.</numerusform>
            <numerusform>Il contient plus de %n préréglages.</numerusform>
        </translation>
    </message>
    <message>
        <source>Preset %1 is not one the program writes.</source>
        <translation>Le préréglage %1 n&apos;est pas au format écrit par le programme.</translation>
    </message>
    <message>
        <source>Two presets have the id &quot;%1&quot;.</source>
        <translation>Deux préréglages ont l&apos;identifiant &quot;%1&quot;.</translation>
    </message>
</context>
<context>
    <name>TPresetsPage</name>
    <message>
        <source>Presets</source>
        <translation>Préréglages</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Dupliquer</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Make default</source>
        <translation>Définir par défaut</translation>
    </message>
    <message>
        <source>Export...</source>
        <translation>Exporter...</translation>
    </message>
    <message>
        <source>Import...</source>
        <translation>Importer...</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>First in the preferred order</source>
        <translation>Premier selon l&apos;ordre préféré</translation>
    </message>
    <message>
        <source>Best video</source>
        <translation>Meilleure vidéo</translation>
    </message>
    <message>
        <source>Best audio</source>
        <translation>Meilleur audio</translation>
    </message>
    <message>
        <source>Up to (lines)</source>
        <translation>Jusqu&apos;à (lignes)</translation>
    </message>
    <message>
        <source>Any</source>
        <translation>Indifférent</translation>
    </message>
    <message>
        <source>Container</source>
        <translation>Conteneur</translation>
    </message>
    <message>
        <source>No subtitles</source>
        <translation>Pas de sous-titres</translation>
    </message>
    <message>
        <source>Subtitle languages</source>
        <translation>Langues des sous-titres</translation>
    </message>
    <message>
        <source>as in the settings, or e.g. en, de</source>
        <translation>comme dans les paramètres, ou p. ex. fr, en</translation>
    </message>
    <message>
        <source>Output folder</source>
        <translation>Dossier de sortie</translation>
    </message>
    <message>
        <source>as in the settings</source>
        <translation>comme dans les paramètres</translation>
    </message>
    <message>
        <source>Extra engine options</source>
        <translation>Options supplémentaires du moteur</translation>
    </message>
    <message>
        <source>Save preset</source>
        <translation>Enregistrer le préréglage</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nom :</translation>
    </message>
    <message>
        <source>Format:</source>
        <translation>Format :</translation>
    </message>
    <message>
        <source>Up to (lines):</source>
        <translation>Jusqu&apos;à (lignes) :</translation>
    </message>
    <message>
        <source>Container:</source>
        <translation>Conteneur :</translation>
    </message>
    <message>
        <source>Subtitles:</source>
        <translation>Sous-titres :</translation>
    </message>
    <message>
        <source>Languages:</source>
        <translation>Langues :</translation>
    </message>
    <message>
        <source>Output folder:</source>
        <translation>Dossier de sortie :</translation>
    </message>
    <message>
        <source>Extra engine options:</source>
        <translation>Options supplémentaires du moteur :</translation>
    </message>
    <message>
        <source>%1 (default)</source>
        <translation>%1 (par défaut)</translation>
    </message>
    <message>
        <source>The presets could not be saved: %1</source>
        <translation>Les préréglages n&apos;ont pas pu être enregistrés : %1</translation>
    </message>
    <message>
        <source>New preset</source>
        <translation>Nouveau préréglage</translation>
    </message>
    <message>
        <source>Delete the preset &quot;%1&quot;? Rows that follow it keep their choices.</source>
        <translation>Supprimer le préréglage &quot;%1&quot; ? Les lignes qui le suivent conservent leurs choix.</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirmer</translation>
    </message>
    <message>
        <source>Export presets</source>
        <translation>Exporter les préréglages</translation>
    </message>
    <message>
        <source>The presets could not be exported: %1</source>
        <translation>Les préréglages n&apos;ont pas pu être exportés : %1</translation>
    </message>
    <message>
        <source>Import presets</source>
        <translation>Importer des préréglages</translation>
    </message>
    <message>
        <source>The presets could not be imported: %1</source>
        <translation>Les préréglages n&apos;ont pas pu être importés : %1</translation>
    </message>
    <message>
        <source>The file holds no preset that is not here already.</source>
        <translation>Le fichier ne contient aucun préréglage qui ne soit pas déjà présent.</translation>
    </message>
    <message>
        <source>Imported: %1</source>
        <translation>Importé(s) : %1</translation>
    </message>
    <message>
        <source>The file leaves out extra engine options that may carry secrets or are not passed on to the engine, of: %1</source>
        <translation>Le fichier omet des options supplémentaires du moteur qui peuvent contenir des secrets ou ne sont pas transmises au moteur, pour : %1</translation>
    </message>
    <message>
        <source>Import the presets without these parts</source>
        <translation>Importer les préréglages sans ces éléments</translation>
    </message>
    <message>
        <source>Import the presets with these parts</source>
        <translation>Importer les préréglages avec ces éléments</translation>
    </message>
    <message>
        <source>These presets carry parts that act beyond their choices:

%1</source>
        <translation>Ces préréglages contiennent des éléments qui agissent au-delà de leurs choix :

%1</translation>
    </message>
</context>
<context>
    <name>TProgressForm</name>
    <message>
        <source>Progress</source>
        <comment>the window of a long operation</comment>
        <translation>Progression</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Interrompre</translation>
    </message>
    <message>
        <source>Progress</source>
        <comment>the bar of a long operation</comment>
        <translation>Progression</translation>
    </message>
</context>
<context>
    <name>TQueueHeldBanner</name>
    <message>
        <source>Downloads are waiting. %1</source>
        <translation>Les téléchargements attendent. %1</translation>
    </message>
    <message>
        <source>Use cookies from a browser…</source>
        <translation>Utiliser les cookies d’un navigateur…</translation>
    </message>
    <message>
        <source>Update the engine</source>
        <translation>Mettre à jour le moteur</translation>
    </message>
    <message>
        <source>Try the nightly engine for now</source>
        <translation>Essayer le moteur nightly pour l’instant</translation>
    </message>
    <message>
        <source>Waiting until %1…</source>
        <translation>Attente jusqu’à %1…</translation>
    </message>
    <message>
        <source>Wait and try again at %1</source>
        <translation>Attendre et réessayer à %1</translation>
    </message>
    <message>
        <source>Engine health…</source>
        <translation>État du moteur…</translation>
    </message>
</context>
<context>
    <name>TSelectionForm</name>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>TSession</name>
    <message>
        <source>Unable to access temp folder.</source>
        <translation>Impossible d&apos;accéder au dossier temporaire.</translation>
    </message>
    <message>
        <source>Unable to access appdata folder.</source>
        <translation>Impossible d&apos;accéder au dossier des données de l&apos;application.</translation>
    </message>
    <message>
        <source>Unable to access appdata folder2.</source>
        <translation>Impossible d&apos;accéder au dossier des données de l&apos;application (2).</translation>
    </message>
    <message>
        <source>Fatal Error</source>
        <translation>Erreur fatale</translation>
    </message>
    <message>
        <source>These extra engine options (Settings → Downloads) are no longer passed on to the engine, and the downloads go on without them:

%1</source>
        <translation>Ces options supplémentaires du moteur (Paramètres → Téléchargements) ne sont plus transmises au moteur, et les téléchargements continuent sans elles :

%1</translation>
    </message>
</context>
<context>
    <name>TSettingsForm</name>
    <message>
        <source>Your password is kept in the system credential store.</source>
        <translation>Votre mot de passe est conservé dans le magasin d&apos;identifiants du système.</translation>
    </message>
    <message>
        <source>Your password is kept in the settings file, which only your user account can read.</source>
        <translation>Votre mot de passe est conservé dans le fichier de paramètres, que seul votre compte utilisateur peut lire.</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>Pages</source>
        <comment>the list of the settings&apos; pages</comment>
        <translation>Pages</translation>
    </message>
    <message>
        <source>none found</source>
        <comment>no JavaScript runtime</comment>
        <translation>aucun trouvé</translation>
    </message>
    <message>
        <source>Reset</source>
        <comment>all settings to their defaults</comment>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>The cookies file &quot;%1&quot; does not exist. Choose an existing file or leave the field empty.</source>
        <translation>Le fichier de cookies &quot;%1&quot; n&apos;existe pas. Choisissez un fichier existant ou laissez le champ vide.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Extra engine options: %1</source>
        <translation>Options supplémentaires du moteur : %1</translation>
    </message>
    <message>
        <source>Reset all settings to defaults?</source>
        <translation>Réinitialiser tous les paramètres à leurs valeurs par défaut ?</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirmer</translation>
    </message>
    <message>
        <source>Cookies file</source>
        <translation>Fichier de cookies</translation>
    </message>
    <message>
        <source>Cookies files (*.txt);;All files (*)</source>
        <translation>Fichiers de cookies (*.txt);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>JavaScript runtime: %1</source>
        <translation>Environnement d&apos;exécution JavaScript : %1</translation>
    </message>
    <message>
        <source>Output Folder</source>
        <translation>Dossier de sortie</translation>
    </message>
    <message>
        <source>Forget every video downloaded before? No video shows as downloaded before then, and playlists offer all their videos again.</source>
        <translation>Oublier toutes les vidéos déjà téléchargées ? Plus aucune vidéo ne sera indiquée comme déjà téléchargée, et les playlists proposeront à nouveau toutes leurs vidéos.</translation>
    </message>
    <message>
        <source>Presets</source>
        <translation>Préréglages</translation>
    </message>
</context>
<context>
    <name>TSettingsPages</name>
    <message>
        <source>Keep</source>
        <translation>Conserver</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Mark as chapter</source>
        <translation>Marquer comme chapitre</translation>
    </message>
    <message>
        <source>General</source>
        <comment>a page of the settings</comment>
        <translation>Général</translation>
    </message>
    <message>
        <source>Format Preferences</source>
        <translation>Préférences de format</translation>
    </message>
    <message>
        <source>Downloads</source>
        <translation>Téléchargements</translation>
    </message>
    <message>
        <source>Cookies</source>
        <translation>Cookies</translation>
    </message>
    <message>
        <source>Files</source>
        <comment>a page of the settings</comment>
        <translation>Fichiers</translation>
    </message>
    <message>
        <source>SponsorBlock</source>
        <translation>SponsorBlock</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Compte</translation>
    </message>
    <message>
        <source>Check program updates at start</source>
        <translation>Rechercher les mises à jour du programme au démarrage</translation>
    </message>
    <message>
        <source>Check download engine updates at start</source>
        <translation>Rechercher les mises à jour du moteur de téléchargement au démarrage</translation>
    </message>
    <message>
        <source>Stable</source>
        <comment>the channel of engine updates</comment>
        <translation>Stable</translation>
    </message>
    <message>
        <source>Nightly</source>
        <comment>the channel of engine updates</comment>
        <translation>Quotidienne</translation>
    </message>
    <message>
        <source>Engine updates:</source>
        <translation>Mises à jour du moteur :</translation>
    </message>
    <message>
        <source>Keep the list between starts</source>
        <translation>Conserver la liste entre les démarrages</translation>
    </message>
    <message>
        <source>Notify when downloads end</source>
        <translation>Avertir à la fin des téléchargements</translation>
    </message>
    <message>
        <source>Add links copied to the clipboard</source>
        <translation>Ajouter les liens copiés dans le presse-papiers</translation>
    </message>
    <message>
        <source>Associate Project File Types</source>
        <translation>Associer les types de fichiers du programme</translation>
    </message>
    <message>
        <source>Light</source>
        <comment>a look of the program</comment>
        <translation>Clair</translation>
    </message>
    <message>
        <source>Dark</source>
        <comment>a look of the program</comment>
        <translation>Sombre</translation>
    </message>
    <message>
        <source>Skin:</source>
        <translation>Thème :</translation>
    </message>
    <message>
        <source>System default</source>
        <translation>Langue du système</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>Langue :</translation>
    </message>
    <message>
        <source>Up</source>
        <comment>move the format up the list</comment>
        <translation>Monter</translation>
    </message>
    <message>
        <source>Down</source>
        <comment>move the format down the list</comment>
        <translation>Descendre</translation>
    </message>
    <message>
        <source>Show preview image</source>
        <translation>Afficher l&apos;image d&apos;aperçu</translation>
    </message>
    <message>
        <source>Prefered Subtitle Language:</source>
        <translation>Langue de sous-titres préférée :</translation>
    </message>
    <message>
        <source>Prefered format order:</source>
        <translation>Ordre de préférence des formats :</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Choose output folder</source>
        <translation>Choisir le dossier de sortie</translation>
    </message>
    <message>
        <source>Overwrite</source>
        <comment>what to do with a file of the same name</comment>
        <translation>Écraser</translation>
    </message>
    <message>
        <source>Add index to file name</source>
        <translation>Ajouter un numéro au nom du fichier</translation>
    </message>
    <message>
        <source>Skip download</source>
        <translation>Ignorer le téléchargement</translation>
    </message>
    <message>
        <source>Forget downloaded videos</source>
        <translation>Oublier les vidéos téléchargées</translation>
    </message>
    <message>
        <source>Remember downloaded videos</source>
        <translation>Mémoriser les vidéos téléchargées</translation>
    </message>
    <message>
        <source>Parallel Download Count:</source>
        <translation>Nombre de téléchargements simultanés :</translation>
    </message>
    <message>
        <source>Output Folder:</source>
        <translation>Dossier de sortie :</translation>
    </message>
    <message>
        <source>Overwrite option:</source>
        <translation>Option d&apos;écrasement :</translation>
    </message>
    <message>
        <source>Download Speed Limit:</source>
        <translation>Limite de vitesse de téléchargement :</translation>
    </message>
    <message>
        <source>(KB per second, 0 = no limit)</source>
        <translation>(Ko par seconde, 0 = aucune limite)</translation>
    </message>
    <message>
        <source>End a stalled download after:</source>
        <translation>Arrêter un téléchargement bloqué après :</translation>
    </message>
    <message>
        <source>(minutes without progress, 0 = never)</source>
        <translation>(minutes sans progression, 0 = jamais)</translation>
    </message>
    <message>
        <source>Proxy:</source>
        <translation>Proxy :</translation>
    </message>
    <message>
        <source>Download engine:</source>
        <translation>Moteur de téléchargement :</translation>
    </message>
    <message>
        <source>Pause between requests (for sites that limit you)</source>
        <translation>Pause entre les requêtes (pour les sites qui vous limitent)</translation>
    </message>
    <message>
        <source>Extra engine options:</source>
        <translation>Options supplémentaires du moteur :</translation>
    </message>
    <message>
        <source>The engine&apos;s own config files are not read: put such options under Extra engine options.</source>
        <translation>Les fichiers de configuration propres au moteur ne sont pas lus : placez ces options dans Options supplémentaires du moteur.</translation>
    </message>
    <message>
        <source>Install deno</source>
        <translation>Installer deno</translation>
    </message>
    <message>
        <source>None</source>
        <comment>no browser&apos;s cookies</comment>
        <translation>Aucun</translation>
    </message>
    <message>
        <source>default profile</source>
        <translation>profil par défaut</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Parcourir...</translation>
    </message>
    <message>
        <source>Choose cookies file</source>
        <translation>Choisir le fichier de cookies</translation>
    </message>
    <message>
        <source>Cookies from browser:</source>
        <translation>Cookies du navigateur :</translation>
    </message>
    <message>
        <source>Profile:</source>
        <translation>Profil :</translation>
    </message>
    <message>
        <source>Cookies file:</source>
        <translation>Fichier de cookies :</translation>
    </message>
    <message>
        <source>Chapters</source>
        <translation>Chapitres</translation>
    </message>
    <message>
        <source>One file per chapter</source>
        <translation>Un fichier par chapitre</translation>
    </message>
    <message>
        <source>Beside the whole file, each chapter in a file of its own, named &quot;&lt;title&gt; - &lt;number&gt; &lt;chapter&gt;&quot;, in the output folder.</source>
        <translation>En plus du fichier complet, chaque chapitre dans son propre fichier, nommé &quot;&lt;titre&gt; - &lt;numéro&gt; &lt;chapitre&gt;&quot;, dans le dossier de sortie.</translation>
    </message>
    <message>
        <source>Embed chapters</source>
        <translation>Intégrer les chapitres</translation>
    </message>
    <message>
        <source>Tags and picture</source>
        <translation>Balises et image</translation>
    </message>
    <message>
        <source>Put the preview picture into the file</source>
        <translation>Intégrer l&apos;image d&apos;aperçu dans le fichier</translation>
    </message>
    <message>
        <source>For the files that take a picture: MP4, M4A, MP3, FLAC, MKV and MKA.</source>
        <translation>Pour les fichiers qui acceptent une image : MP4, M4A, MP3, FLAC, MKV et MKA.</translation>
    </message>
    <message>
        <source>Write title, artist, date and description into the file</source>
        <translation>Écrire le titre, l&apos;artiste, la date et la description dans le fichier</translation>
    </message>
    <message>
        <source>The segments come from the SponsorBlock service, which knows the videos of some sites only; for the others a row says that SponsorBlock was not applied.</source>
        <translation>Les segments proviennent du service SponsorBlock, qui ne connaît les vidéos que de certains sites ; pour les autres, une ligne indique que SponsorBlock n&apos;a pas été appliqué.</translation>
    </message>
    <message>
        <source>youtube-dl cannot do this: choose yt-dlp on the Downloads page.</source>
        <translation>youtube-dl ne peut pas le faire : choisissez yt-dlp sur la page Téléchargements.</translation>
    </message>
    <message>
        <source>User user name and password</source>
        <translation>Utiliser un nom d&apos;utilisateur et un mot de passe</translation>
    </message>
    <message>
        <source>User name:</source>
        <translation>Nom d&apos;utilisateur :</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Mot de passe :</translation>
    </message>
    <message>
        <source>%1:</source>
        <comment>a SponsorBlock category</comment>
        <translation>%1 :</translation>
    </message>
    <message>
        <source>Your own options for the engine, written as on a command line; quotes keep words together. Only options for speed, retries, pauses, formats, headers and what goes into the file are passed on, each by its whole name.</source>
        <translation>Vos propres options pour le moteur, écrites comme sur une ligne de commande ; les guillemets gardent les mots ensemble. Seules les options de vitesse, de nouvelles tentatives, de pauses, de formats, d&apos;en-têtes et de contenu du fichier sont transmises, chacune sous son nom complet.</translation>
    </message>
</context>
<context>
    <name>TSponsorBlock</name>
    <message>
        <source>Sponsor</source>
        <translation>Sponsor</translation>
    </message>
    <message>
        <source>Intro</source>
        <translation>Intro</translation>
    </message>
    <message>
        <source>Outro and credits</source>
        <translation>Outro et générique</translation>
    </message>
    <message>
        <source>Self-promotion</source>
        <translation>Autopromotion</translation>
    </message>
    <message>
        <source>Preview and recap</source>
        <translation>Aperçu et récapitulatif</translation>
    </message>
    <message>
        <source>Filler</source>
        <translation>Remplissage</translation>
    </message>
    <message>
        <source>Interaction reminder</source>
        <translation>Rappel d&apos;interaction</translation>
    </message>
    <message>
        <source>Non-music part of a music video</source>
        <translation>Partie non musicale d&apos;un clip musical</translation>
    </message>
</context>
<context>
    <name>TSubscribeForm</name>
    <message>
        <source>Subscription</source>
        <translation>Abonnement</translation>
    </message>
    <message>
        <source>Subscribe</source>
        <translation>S&apos;abonner</translation>
    </message>
    <message>
        <source>&amp;Channel or playlist:</source>
        <translation>&amp;Chaîne ou playlist :</translation>
    </message>
    <message>
        <source>Channel or playlist</source>
        <translation>Chaîne ou playlist</translation>
    </message>
    <message>
        <source>https://...</source>
        <translation>https://...</translation>
    </message>
    <message>
        <source>&amp;Preset:</source>
        <translation>&amp;Préréglage :</translation>
    </message>
    <message>
        <source>No preset</source>
        <translation>Aucun préréglage</translation>
    </message>
    <message>
        <source>Preset</source>
        <translation>Préréglage</translation>
    </message>
    <message>
        <source>&amp;Look every:</source>
        <translation>&amp;Intervalle de vérification :</translation>
    </message>
    <message>
        <source>Look every</source>
        <translation>Intervalle de vérification</translation>
    </message>
    <message>
        <source>hours</source>
        <translation>heures</translation>
    </message>
    <message>
        <source>days</source>
        <translation>jours</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Unité</translation>
    </message>
    <message>
        <source>First look:</source>
        <translation>Première vérification :</translation>
    </message>
    <message>
        <source>Start from now</source>
        <translation>Commencer à partir de maintenant</translation>
    </message>
    <message>
        <source>Take the latest</source>
        <translation>Récupérer les</translation>
    </message>
    <message>
        <source> videos</source>
        <translation> dernières vidéos</translation>
    </message>
    <message>
        <source>Number of the latest videos</source>
        <translation>Nombre des dernières vidéos</translation>
    </message>
    <message>
        <source>Download new videos at once</source>
        <translation>Télécharger aussitôt les nouvelles vidéos</translation>
    </message>
    <message>
        <source>Take recordings of livestreams</source>
        <translation>Inclure les enregistrements des diffusions en direct</translation>
    </message>
    <message>
        <source>Take Shorts</source>
        <translation>Inclure les Shorts</translation>
    </message>
</context>
<context>
    <name>TSubscriptionCheck</name>
    <message numerus="yes">
        <source>The listing took longer than %n minute(s) and was stopped.</source>
        <translation>
            <numerusform>La récupération de la liste a duré plus de %n minute et a été arrêtée.</numerusform>
            <numerusform>La récupération de la liste a duré plus de %n minutes et a été arrêtée.</numerusform>
        </translation>
    </message>
    <message>
        <source>The subscriptions cannot be read: %1</source>
        <translation>Les abonnements ne peuvent pas être lus : %1</translation>
    </message>
    <message>
        <source>The download engine could not be started: %1</source>
        <translation>Le moteur de téléchargement n&apos;a pas pu être démarré : %1</translation>
    </message>
    <message>
        <source>The site takes no more requests for now (%1). No subscription is checked again until the program starts anew.</source>
        <translation>Le site n&apos;accepte plus de requêtes pour le moment (%1). Aucun abonnement ne sera vérifié à nouveau avant le prochain démarrage du programme.</translation>
    </message>
    <message>
        <source>%1 The engine said: %2</source>
        <translation>%1 Le moteur a indiqué : %2</translation>
    </message>
    <message>
        <source>The listing failed: %1</source>
        <translation>La récupération de la liste a échoué : %1</translation>
    </message>
    <message>
        <source>This link lists playlists rather than videos: subscribe to one of them, such as the channel&apos;s videos.</source>
        <translation>Ce lien répertorie des playlists plutôt que des vidéos : abonnez-vous à l&apos;une d&apos;elles, par exemple aux vidéos de la chaîne.</translation>
    </message>
    <message>
        <source>What the check found could not be kept: %1</source>
        <translation>Le résultat de la vérification n&apos;a pas pu être conservé : %1</translation>
    </message>
    <message>
        <source>The check failed: %1</source>
        <translation>La vérification a échoué : %1</translation>
    </message>
</context>
<context>
    <name>TSubscriptionRows</name>
    <message numerus="yes">
        <source>%n new video(s) from %1</source>
        <translation>
            <numerusform>%n nouvelle vidéo de %1</numerusform>
            <numerusform>%n nouvelles vidéos de %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TSubscriptions</name>
    <message>
        <source>The subscriptions cannot be read: %1</source>
        <translation>Les abonnements ne peuvent pas être lus : %1</translation>
    </message>
    <message numerus="yes">
        <source>The program keeps at most %n subscription(s).</source>
        <translation>
            <numerusform>Le programme conserve au plus %n abonnement.</numerusform>
            <numerusform>Le programme conserve au plus %n abonnements.</numerusform>
        </translation>
    </message>
    <message>
        <source>The subscription cannot be kept: %1</source>
        <translation>L&apos;abonnement ne peut pas être conservé : %1</translation>
    </message>
    <message>
        <source>The subscription cannot be removed: %1</source>
        <translation>L&apos;abonnement ne peut pas être supprimé : %1</translation>
    </message>
    <message>
        <source>The new videos of the subscriptions cannot be read: %1</source>
        <translation>Les nouvelles vidéos des abonnements ne peuvent pas être lues : %1</translation>
    </message>
    <message>
        <source>The new videos taken cannot be noted: %1</source>
        <translation>La reprise des nouvelles vidéos ne peut pas être enregistrée : %1</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no link of a channel or playlist.</source>
        <translation>&quot;%1&quot; n&apos;est pas un lien de chaîne ou de playlist.</translation>
    </message>
    <message>
        <source>You are subscribed to &quot;%1&quot; already.</source>
        <translation>Vous êtes déjà abonné à &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>The subscription is gone.</source>
        <translation>L&apos;abonnement n&apos;existe plus.</translation>
    </message>
</context>
<context>
    <name>TSubscriptionsFile</name>
    <message numerus="yes">
        <source>It holds more than %n subscription(s).</source>
        <translation>
            <numerusform>Il contient plus de %n abonnement.</numerusform>
            <numerusform>Il contient plus de %n abonnements.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n entry(s) of the file were left out, the last because %1.</source>
        <translation>
            <numerusform>%n entrée du fichier a été ignorée, car %1.</numerusform>
            <numerusform>%n entrées du fichier ont été ignorées, la dernière car %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>an entry is no object</source>
        <translation>une entrée n&apos;est pas un objet</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no web link</source>
        <translation>&quot;%1&quot; n&apos;est pas un lien web</translation>
    </message>
    <message>
        <source>a value of &quot;%1&quot; is of the wrong kind</source>
        <translation>une valeur de &quot;%1&quot; n&apos;est pas du bon type</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be read: %2</source>
        <translation>&quot;%1&quot; ne peut pas être lu : %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is larger than %2 KB: it is no file of subscriptions.</source>
        <translation>&quot;%1&quot; dépasse %2 Ko : ce n&apos;est pas un fichier d&apos;abonnements.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be imported: %2</source>
        <translation>&quot;%1&quot; ne peut pas être importé : %2</translation>
    </message>
    <message>
        <source>It is no file of subscriptions.</source>
        <translation>Ce n&apos;est pas un fichier d&apos;abonnements.</translation>
    </message>
    <message>
        <source>It holds more, or deeper, than a file of subscriptions does.</source>
        <translation>Il contient plus de valeurs, ou des valeurs plus imbriquées, qu&apos;un fichier d&apos;abonnements.</translation>
    </message>
    <message>
        <source>It names no version.</source>
        <translation>Il n&apos;indique aucune version.</translation>
    </message>
    <message>
        <source>It was written by a newer version of the program.</source>
        <translation>Il a été écrit par une version plus récente du programme.</translation>
    </message>
</context>
<context>
    <name>TSubscriptionsForm</name>
    <message>
        <source>Subscriptions</source>
        <translation>Abonnements</translation>
    </message>
    <message>
        <source>Channel or playlist</source>
        <translation>Chaîne ou playlist</translation>
    </message>
    <message>
        <source>Preset</source>
        <translation>Préréglage</translation>
    </message>
    <message>
        <source>Looked at</source>
        <translation>Intervalle</translation>
    </message>
    <message>
        <source>Last check</source>
        <translation>Dernière vérification</translation>
    </message>
    <message>
        <source>Next check</source>
        <translation>Prochaine vérification</translation>
    </message>
    <message>
        <source>New videos</source>
        <translation>Nouvelles vidéos</translation>
    </message>
    <message>
        <source>State</source>
        <translation>État</translation>
    </message>
    <message>
        <source>Check now</source>
        <translation>Vérifier maintenant</translation>
    </message>
    <message>
        <source>Edit...</source>
        <translation>Modifier...</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Export...</source>
        <translation>Exporter...</translation>
    </message>
    <message>
        <source>Import...</source>
        <translation>Importer...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Checking…</source>
        <translation>Vérification…</translation>
    </message>
    <message>
        <source>No more checks in this run.</source>
        <translation>Plus aucune vérification lors de cette session.</translation>
    </message>
    <message>
        <source>Waiting to be checked</source>
        <translation>En attente de vérification</translation>
    </message>
    <message>
        <source>Not checked yet</source>
        <translation>Pas encore vérifié</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>No preset</source>
        <translation>Aucun préréglage</translation>
    </message>
    <message numerus="yes">
        <source>every %n day(s)</source>
        <translation>
            <numerusform>chaque jour</numerusform>
            <numerusform>tous les %n jours</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>every %n hour(s)</source>
        <translation>
            <numerusform>chaque heure</numerusform>
            <numerusform>toutes les %n heures</numerusform>
        </translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Jamais</translation>
    </message>
    <message>
        <source>Soon</source>
        <translation>Bientôt</translation>
    </message>
    <message>
        <source>The site limits requests: no more checks in this run.</source>
        <translation>Le site limite les requêtes : plus aucune vérification lors de cette session.</translation>
    </message>
    <message>
        <source>Remove the subscription to &quot;%1&quot;? Its videos in the list stay.</source>
        <translation>Supprimer l&apos;abonnement à &quot;%1&quot; ? Ses vidéos restent dans la liste.</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirmer</translation>
    </message>
    <message>
        <source>Export subscriptions</source>
        <translation>Exporter les abonnements</translation>
    </message>
    <message>
        <source>The subscriptions could not be exported: %1</source>
        <translation>Les abonnements n&apos;ont pas pu être exportés : %1</translation>
    </message>
    <message>
        <source>Import subscriptions</source>
        <translation>Importer des abonnements</translation>
    </message>
    <message>
        <source>The file was not imported: %1</source>
        <translation>Le fichier n&apos;a pas été importé : %1</translation>
    </message>
    <message numerus="yes">
        <source>%n subscription(s) added.</source>
        <translation>
            <numerusform>%n abonnement ajouté.</numerusform>
            <numerusform>%n abonnements ajoutés.</numerusform>
        </translation>
    </message>
    <message>
        <source>Those subscribed already were passed over.</source>
        <translation>Ceux auxquels vous étiez déjà abonné ont été ignorés.</translation>
    </message>
</context>
<context>
    <name>TSubtitleSelectionForm</name>
    <message>
        <source>Subtitle Selection</source>
        <translation>Choix des sous-titres</translation>
    </message>
    <message>
        <source>Subtitle:</source>
        <translation>Sous-titres :</translation>
    </message>
</context>
<context>
    <name>TTimeRange</name>
    <message>
        <source>The start &quot;%1&quot; is not a time: write it as h:mm:ss or m:ss.</source>
        <translation>Le début &quot;%1&quot; n&apos;est pas une indication de temps valide : écrivez-le sous la forme h:mm:ss ou m:ss.</translation>
    </message>
    <message>
        <source>The end &quot;%1&quot; is not a time: write it as h:mm:ss or m:ss.</source>
        <translation>La fin &quot;%1&quot; n&apos;est pas une indication de temps valide : écrivez-la sous la forme h:mm:ss ou m:ss.</translation>
    </message>
    <message>
        <source>The end %1 must come after the start %2.</source>
        <translation>La fin %1 doit venir après le début %2.</translation>
    </message>
    <message>
        <source>The start %1 lies beyond the end of the video, which is %2 long.</source>
        <translation>Le début %1 se situe au-delà de la fin de la vidéo, qui dure %2.</translation>
    </message>
    <message>
        <source>The end %1 lies beyond the end of the video, which is %2 long.</source>
        <translation>La fin %1 se situe au-delà de la fin de la vidéo, qui dure %2.</translation>
    </message>
</context>
<context>
    <name>TUpdateChecksHost</name>
    <message>
        <source>Question</source>
        <translation>Question</translation>
    </message>
</context>
<context>
    <name>TUpdateForm</name>
    <message>
        <source>New Version</source>
        <translation>Nouvelle version</translation>
    </message>
    <message>
        <source>Change log:</source>
        <translation>Historique des modifications :</translation>
    </message>
    <message>
        <source>Change log</source>
        <translation>Historique des modifications</translation>
    </message>
    <message>
        <source>Download</source>
        <comment>open the page of the new version</comment>
        <translation>Télécharger</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>There is a new version: %1</source>
        <translation>Une nouvelle version est disponible : %1</translation>
    </message>
</context>
<context>
    <name>TVideoListAccessible</name>
    <message>
        <source>Video list</source>
        <translation>Liste des vidéos</translation>
    </message>
</context>
<context>
    <name>TVideoListIntake</name>
    <message>
        <source>Adding %1 of %2</source>
        <translation>Ajout de %1 sur %2</translation>
    </message>
</context>
<context>
    <name>TVideoPartForm</name>
    <message>
        <source>Part of the video</source>
        <translation>Partie de la vidéo</translation>
    </message>
    <message>
        <source>From</source>
        <comment>the start of the part</comment>
        <translation>Début</translation>
    </message>
    <message>
        <source>end</source>
        <comment>placeholder of the end of the part: the end of the video</comment>
        <translation>fin</translation>
    </message>
    <message>
        <source>To</source>
        <comment>the end of the part</comment>
        <translation>Fin</translation>
    </message>
    <message>
        <source>h:mm:ss or m:ss</source>
        <comment>hours, minutes and seconds; the field reads digits and colons only</comment>
        <translation>h:mm:ss ou m:ss</translation>
    </message>
    <message>
        <source>Cut exactly</source>
        <translation>Couper précisément</translation>
    </message>
    <message>
        <source>Cut at exactly these times: the pictures around the cuts are encoded anew, which takes longer. Otherwise the part starts at the key frame before.</source>
        <translation>Couper exactement à ces instants : les images autour des coupures sont réencodées, ce qui prend plus de temps. Sinon, la partie commence à l&apos;image clé précédente.</translation>
    </message>
    <message>
        <source>Whole video</source>
        <translation>Vidéo entière</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>From:</source>
        <comment>the start of the part</comment>
        <translation>Début :</translation>
    </message>
    <message>
        <source>To:</source>
        <comment>the end of the part</comment>
        <translation>Fin :</translation>
    </message>
    <message>
        <source>The video is %1 long.</source>
        <translation>La vidéo dure %1.</translation>
    </message>
    <message>
        <source>The video&apos;s length is not known.</source>
        <translation>La durée de la vidéo est inconnue.</translation>
    </message>
</context>
<context>
    <name>TVideoRow</name>
    <message>
        <source>Done</source>
        <translation>Terminé</translation>
    </message>
    <message>
        <source>Download failed.</source>
        <translation>Échec du téléchargement.</translation>
    </message>
    <message>
        <source>Stopped by user</source>
        <translation>Arrêté par l&apos;utilisateur</translation>
    </message>
    <message>
        <source>Copying temp file, please wait...</source>
        <translation>Copie du fichier temporaire, veuillez patienter...</translation>
    </message>
    <message>
        <source>Download failed. The file could not be moved to the output folder.</source>
        <translation>Échec du téléchargement. Le fichier n&apos;a pas pu être déplacé vers le dossier de sortie.</translation>
    </message>
    <message>
        <source>SponsorBlock was not applied.</source>
        <translation>SponsorBlock n&apos;a pas été appliqué.</translation>
    </message>
    <message>
        <source>The SponsorBlock service could not be reached, so the video was downloaded without it.</source>
        <translation>Le service SponsorBlock n&apos;a pas pu être joint, la vidéo a donc été téléchargée sans lui.</translation>
    </message>
    <message>
        <source>formats may be missing: see Settings → JavaScript runtime</source>
        <translation>des formats peuvent manquer : voir Paramètres → Environnement d&apos;exécution JavaScript</translation>
    </message>
    <message>
        <source>Idle</source>
        <translation>Inactif</translation>
    </message>
    <message>
        <source>Skipped</source>
        <translation>Ignoré</translation>
    </message>
    <message>
        <source>Interrupted</source>
        <translation>Interrompu</translation>
    </message>
    <message>
        <source>Select video or audio format to download</source>
        <translation>Choisir le format vidéo ou audio à télécharger</translation>
    </message>
    <message>
        <source>Select subtitle language to download and mux</source>
        <translation>Choisir la langue des sous-titres à télécharger et à intégrer</translation>
    </message>
    <message>
        <source>Select the format to encode downloaded video or audio</source>
        <translation>Choisir le format de conversion de la vidéo ou de l&apos;audio téléchargé</translation>
    </message>
    <message>
        <source>Download only a part of the video (F5)</source>
        <translation>Télécharger seulement une partie de la vidéo (F5)</translation>
    </message>
    <message>
        <source>youtube-dl cannot download a part of a video: choose yt-dlp under Settings → Downloads.</source>
        <translation>youtube-dl ne peut pas télécharger une partie d&apos;une vidéo : choisissez yt-dlp dans Paramètres → Téléchargements.</translation>
    </message>
    <message>
        <source>Download this video</source>
        <translation>Télécharger cette vidéo</translation>
    </message>
    <message>
        <source>Stop downloading this video</source>
        <translation>Arrêter le téléchargement de cette vidéo</translation>
    </message>
    <message>
        <source>Remove this video from list</source>
        <translation>Retirer cette vidéo de la liste</translation>
    </message>
    <message>
        <source>Downloaded before</source>
        <translation>Déjà téléchargée</translation>
    </message>
    <message>
        <source>A single quote is not closed.</source>
        <translation>Un guillemet simple n&apos;est pas fermé.</translation>
    </message>
    <message>
        <source>A double quote is not closed.</source>
        <translation>Un guillemet double n&apos;est pas fermé.</translation>
    </message>
    <message>
        <source>The line ends in a backslash.</source>
        <translation>La ligne se termine par une barre oblique inverse.</translation>
    </message>
    <message>
        <source>The engine option %1 cannot be used here: %2.</source>
        <translation>L&apos;option du moteur %1 ne peut pas être utilisée ici : %2.</translation>
    </message>
    <message>
        <source>the program sets it itself</source>
        <translation>le programme la définit lui-même</translation>
    </message>
    <message>
        <source>choose the cookies file under Settings → Cookies</source>
        <translation>choisissez le fichier de cookies dans Paramètres → Cookies</translation>
    </message>
    <message>
        <source>the program reads what the engine prints</source>
        <translation>le programme lit ce qu&apos;affiche le moteur</translation>
    </message>
    <message>
        <source>the engine would not download with it</source>
        <translation>le moteur ne téléchargerait pas avec elle</translation>
    </message>
    <message>
        <source>it changes or removes the file the program waits for</source>
        <translation>elle modifie ou supprime le fichier que le programme attend</translation>
    </message>
    <message>
        <source>it runs other programs or loads code</source>
        <translation>elle lance d&apos;autres programmes ou charge du code</translation>
    </message>
    <message>
        <source>the engine would take the words after it for links</source>
        <translation>le moteur prendrait les mots qui la suivent pour des liens</translation>
    </message>
    <message>
        <source>The video&apos;s preview picture could not be fetched, so the file has none.</source>
        <translation>L&apos;image d&apos;aperçu de la vidéo n&apos;a pas pu être récupérée, le fichier n&apos;en a donc pas.</translation>
    </message>
    <message>
        <source>The file has no chapters, so it was not cut.</source>
        <translation>Le fichier n&apos;a pas de chapitres, il n&apos;a donc pas été découpé.</translation>
    </message>
    <message>
        <source>No chapter lies within the part of the video, so it was not cut.</source>
        <translation>Aucun chapitre ne se trouve dans la partie de la vidéo, le fichier n&apos;a donc pas été découpé.</translation>
    </message>
    <message>
        <source>Putting the preview picture into the file</source>
        <translation>Intégration de l&apos;image d&apos;aperçu dans le fichier</translation>
    </message>
    <message>
        <source>Reading the chapters</source>
        <translation>Lecture des chapitres</translation>
    </message>
    <message>
        <source>Putting the part&apos;s chapters into the file</source>
        <translation>Intégration des chapitres de la partie dans le fichier</translation>
    </message>
    <message>
        <source>Cutting out chapter %1 of %2</source>
        <translation>Découpage du chapitre %1 sur %2</translation>
    </message>
    <message>
        <source>Downloading audio [%1/%2]</source>
        <translation>Téléchargement de l&apos;audio [%1/%2]</translation>
    </message>
    <message>
        <source>Downloading video [%1/%2]</source>
        <translation>Téléchargement de la vidéo [%1/%2]</translation>
    </message>
    <message>
        <source>Downloading [%1/%2]</source>
        <translation>Téléchargement [%1/%2]</translation>
    </message>
    <message>
        <source>Muxing [%1/%2]</source>
        <translation>Multiplexage [%1/%2]</translation>
    </message>
    <message>
        <source>Converting [%1/%2]</source>
        <translation>Conversion [%1/%2]</translation>
    </message>
    <message>
        <source>Part of the video: %1</source>
        <translation>Partie de la vidéo : %1</translation>
    </message>
    <message>
        <source>Part of the video: %1, cut exactly</source>
        <translation>Partie de la vidéo : %1, coupée précisément</translation>
    </message>
    <message>
        <source>SponsorBlock cuts out: %1</source>
        <translation>SponsorBlock supprime : %1</translation>
    </message>
    <message>
        <source>One file per chapter</source>
        <translation>Un fichier par chapitre</translation>
    </message>
    <message>
        <source>youtube-dl cannot add these: %1.</source>
        <translation>youtube-dl ne peut pas ajouter ces éléments : %1.</translation>
    </message>
    <message>
        <source>A %1 file takes no picture.</source>
        <translation>Un fichier %1 n&apos;accepte pas d&apos;image.</translation>
    </message>
    <message>
        <source>Extra engine options of the preset &quot;%1&quot;: %2</source>
        <translation>Options supplémentaires du moteur du préréglage &quot;%1&quot; : %2</translation>
    </message>
    <message>
        <source>Extra engine options (Settings → Downloads): %1</source>
        <translation>Options supplémentaires du moteur (Paramètres → Téléchargements) : %1</translation>
    </message>
    <message>
        <source>Done.</source>
        <translation>Terminé.</translation>
    </message>
    <message numerus="yes">
        <source>No progress for %n minute(s).</source>
        <translation>
            <numerusform>Aucune progression depuis %n minute.</numerusform>
            <numerusform>Aucune progression depuis %n minutes.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>No progress for %n second(s).</source>
        <translation>
            <numerusform>Aucune progression depuis %n seconde.</numerusform>
            <numerusform>Aucune progression depuis %n secondes.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Done: %n chapter file(s) in %1.</source>
        <translation>
            <numerusform>Terminé : %n fichier de chapitre dans %1.</numerusform>
            <numerusform>Terminé : %n fichiers de chapitres dans %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n chapter file(s) could not be moved to the output folder and were kept in %1.</source>
        <translation>
            <numerusform>%n fichier de chapitre n&apos;a pas pu être déplacé vers le dossier de sortie et a été conservé dans %1.</numerusform>
            <numerusform>%n fichiers de chapitres n&apos;ont pas pu être déplacés vers le dossier de sortie et ont été conservés dans %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>It was kept as &quot;%1&quot;.</source>
        <translation>Il a été conservé sous le nom &quot;%1&quot;.</translation>
    </message>
    <message numerus="yes">
        <source>Its %n chapter file(s) were kept in %1.</source>
        <translation>
            <numerusform>%n fichier de chapitre a également été conservé dans %1.</numerusform>
            <numerusform>%n fichiers de chapitres ont également été conservés dans %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>Cannot read the cookies file &quot;%1&quot;. %2</source>
        <translation>Impossible de lire le fichier de cookies &quot;%1&quot;. %2</translation>
    </message>
    <message>
        <source>It is larger than 64 MB.</source>
        <translation>Il dépasse 64 Mo.</translation>
    </message>
    <message>
        <source>Cannot create the engine&apos;s file &quot;%1&quot;. %2</source>
        <translation>Impossible de créer le fichier &quot;%1&quot; du moteur. %2</translation>
    </message>
    <message>
        <source>Cannot write the engine&apos;s file &quot;%1&quot;. %2</source>
        <translation>Impossible d&apos;écrire le fichier &quot;%1&quot; du moteur. %2</translation>
    </message>
    <message>
        <source>The site wants you signed in: choose your browser under Settings → Cookies (and sign in there).</source>
        <translation>Le site exige que vous soyez connecté : choisissez votre navigateur dans Paramètres → Cookies (et connectez-vous dans celui-ci).</translation>
    </message>
    <message>
        <source>This format is not offered for this video: choose another one.</source>
        <translation>Ce format n&apos;est pas proposé pour cette vidéo : choisissez-en un autre.</translation>
    </message>
    <message>
        <source>A JavaScript runtime may be missing: see Settings.</source>
        <translation>Un environnement d&apos;exécution JavaScript manque peut-être : voir Paramètres.</translation>
    </message>
    <message>
        <source>This video is private.</source>
        <translation>Cette vidéo est privée.</translation>
    </message>
    <message>
        <source>This video is unavailable or has been removed.</source>
        <translation>Cette vidéo n&apos;est pas disponible ou a été supprimée.</translation>
    </message>
    <message>
        <source>This video is not available in your country: a proxy in Settings may help.</source>
        <translation>Cette vidéo n&apos;est pas disponible dans votre pays : un proxy défini dans Paramètres peut aider.</translation>
    </message>
    <message>
        <source>The download engine does not know this link.</source>
        <translation>Le moteur de téléchargement ne connaît pas ce lien.</translation>
    </message>
    <message>
        <source>The site is limiting you: wait a while, turn on the pause under Settings, or use cookies.</source>
        <translation>Le site vous limite : patientez un moment, activez la pause dans Paramètres ou utilisez des cookies.</translation>
    </message>
    <message>
        <source>The download engine may be out of date: Help → Update download engine.</source>
        <translation>Le moteur de téléchargement n&apos;est peut-être pas à jour : Aide → Mettre à jour le moteur de téléchargement.</translation>
    </message>
    <message>
        <source>Whole video</source>
        <translation>Vidéo entière</translation>
    </message>
    <message>
        <source>it takes no value</source>
        <translation>elle ne prend pas de valeur</translation>
    </message>
    <message>
        <source>its value must be a number, such as 5M, 3 or 1.5</source>
        <translation>sa valeur doit être un nombre, comme 5M, 3 ou 1.5</translation>
    </message>
    <message>
        <source>its value must be one line of text</source>
        <translation>sa valeur doit être une seule ligne de texte</translation>
    </message>
    <message>
        <source>its value must name an extractor whose arguments the program passes on</source>
        <translation>sa valeur doit nommer un extracteur dont le programme transmet les arguments</translation>
    </message>
    <message>
        <source>its value is not one the engine takes for it</source>
        <translation>sa valeur n&apos;est pas une valeur que le moteur accepte pour elle</translation>
    </message>
    <message>
        <source>it is not among the options passed on to the engine</source>
        <translation>elle ne fait pas partie des options transmises au moteur</translation>
    </message>
    <message>
        <source>write the option&apos;s whole name</source>
        <translation>écrivez le nom complet de l&apos;option</translation>
    </message>
    <message>
        <source>the engine would take it for a link</source>
        <translation>le moteur la prendrait pour un lien</translation>
    </message>
    <message>
        <source>the engine in use does not know it</source>
        <translation>le moteur utilisé ne la connaît pas</translation>
    </message>
    <message>
        <source>it needs a value</source>
        <translation>elle a besoin d&apos;une valeur</translation>
    </message>
    <message>
        <source>The site wants you to confirm you are not a bot: use cookies from a browser in which you are signed in (Settings → Cookies), or wait and try again.</source>
        <translation>Le site veut que vous confirmiez ne pas être un robot : utilisez les cookies d’un navigateur dans lequel vous êtes connecté (Paramètres → Cookies), ou attendez et réessayez.</translation>
    </message>
    <message>
        <source>The site no longer takes the cookies it was given: sign in again in your browser and choose it under Settings → Cookies.</source>
        <translation>Le site n’accepte plus les cookies qui lui ont été transmis : reconnectez-vous dans votre navigateur et choisissez-le dans Paramètres → Cookies.</translation>
    </message>
    <message>
        <source>The site offered only images for this video: update the download engine, or use cookies from a browser (Settings → Cookies).</source>
        <translation>Le site n’a proposé que des images pour cette vidéo : mettez à jour le moteur de téléchargement, ou utilisez les cookies d’un navigateur (Paramètres → Cookies).</translation>
    </message>
</context>
<context>
    <name>TVideoRowLayout</name>
    <message>
        <source>Preview</source>
        <comment>a video row&apos;s picture</comment>
        <translation>Aperçu</translation>
    </message>
    <message>
        <source>Title</source>
        <comment>a video row&apos;s title</comment>
        <translation>Titre</translation>
    </message>
    <message>
        <source>Format</source>
        <comment>a video row&apos;s chooser of the format</comment>
        <translation>Format</translation>
    </message>
    <message>
        <source>Part</source>
        <comment>a video row&apos;s chooser of the part of the video</comment>
        <translation>Partie</translation>
    </message>
    <message>
        <source>Subtitle</source>
        <comment>a video row&apos;s chooser of the subtitle</comment>
        <translation>Sous-titres</translation>
    </message>
    <message>
        <source>Conversion</source>
        <comment>a video row&apos;s chooser of the conversion</comment>
        <translation>Conversion</translation>
    </message>
    <message>
        <source>State</source>
        <comment>a video row&apos;s state picture</comment>
        <translation>État</translation>
    </message>
    <message>
        <source>State text</source>
        <comment>a video row&apos;s state text</comment>
        <translation>Texte de l&apos;état</translation>
    </message>
    <message>
        <source>Progress</source>
        <comment>a video row&apos;s progress bar</comment>
        <translation>Progression</translation>
    </message>
    <message>
        <source>Download</source>
        <comment>a video row&apos;s button</comment>
        <translation>Télécharger</translation>
    </message>
    <message>
        <source>Stop</source>
        <comment>a video row&apos;s button</comment>
        <translation>Arrêter</translation>
    </message>
    <message>
        <source>Delete</source>
        <comment>a video row&apos;s button</comment>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Preset</source>
        <comment>a video row&apos;s chooser of the preset</comment>
        <translation>Préréglage</translation>
    </message>
</context>
<context>
    <name>TVideoRowMenu</name>
    <message>
        <source>Part of the video...</source>
        <translation>Partie de la vidéo...</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>Ouvrir le dossier</translation>
    </message>
    <message>
        <source>Copy Link</source>
        <translation>Copier le lien</translation>
    </message>
    <message>
        <source>Preset...</source>
        <translation>Préréglage...</translation>
    </message>
    <message>
        <source>Show the command</source>
        <translation>Afficher la commande</translation>
    </message>
    <message>
        <source>Update the engine</source>
        <translation>Mettre à jour le moteur</translation>
    </message>
    <message>
        <source>Use cookies from a browser…</source>
        <translation>Utiliser les cookies d’un navigateur…</translation>
    </message>
</context>
<context>
    <name>TVideoUIItem</name>
    <message>
        <source>Are you sure you want to stop this download?</source>
        <translation>Voulez-vous vraiment arrêter ce téléchargement ?</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this?</source>
        <translation>Voulez-vous vraiment supprimer cet élément ?</translation>
    </message>
    <message>
        <source>The command cannot be made: %1</source>
        <translation>La commande ne peut pas être construite : %1</translation>
    </message>
    <message>
        <source>The command of &quot;%1&quot;</source>
        <translation>La commande de &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Download in a way named in Settings → Presets (F6)</source>
        <translation>Télécharger d&apos;une façon définie dans Paramètres → Préréglages (F6)</translation>
    </message>
    <message>
        <source>No preset</source>
        <translation>Aucun préréglage</translation>
    </message>
    <message>
        <source>%1 (changed)</source>
        <translation>%1 (modifié)</translation>
    </message>
</context>
</TS>
