<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>FormatFileSize</name>
    <message>
        <source>%1 Byte</source>
        <comment>a size below a kilobyte</comment>
        <translation>%1 Byte</translation>
    </message>
</context>
<context>
    <name>TAboutForm</name>
    <message>
        <source>About</source>
        <comment>the window that tells of the program</comment>
        <translation>Über</translation>
    </message>
    <message>
        <source>Homepage</source>
        <translation>Webseite</translation>
    </message>
    <message>
        <source>Licence</source>
        <translation>Lizenz</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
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

Sie dürfen %1 kostenlos verwenden.

Sie dürfen das unveränderte Installationsprogramm von %1 kostenlos an andere weitergeben, vollständig und zusammen mit diesen Bedingungen. Der Verkauf, die Bündelung mit anderer Software oder die Weitergabe einer veränderten Kopie bedarf der schriftlichen Zustimmung von %3.

Sie sind verantwortlich für das, was Sie mit %1 herunterladen, sowie für die Einhaltung der Bedingungen der Websites, von denen Sie herunterladen, und der Rechte der Urheber der heruntergeladenen Inhalte.

%1 wird &quot;wie besehen&quot; bereitgestellt, ohne jegliche ausdrückliche oder stillschweigende Gewährleistung, einschließlich, aber nicht beschränkt auf die Gewährleistung der Marktgängigkeit, der Eignung für einen bestimmten Zweck und der Nichtverletzung von Rechten Dritter. In keinem Fall haftet %3 für Ansprüche, Schäden oder sonstige Haftung, die aus dem Programm oder seiner Nutzung entstehen.</translation>
    </message>
</context>
<context>
    <name>TApplication</name>
    <message>
        <source>Unknown error.</source>
        <translation>Unbekannter Fehler.</translation>
    </message>
</context>
<context>
    <name>TBatchAddForm</name>
    <message>
        <source>Add Video Links in Batch</source>
        <translation>Mehrere Videolinks hinzufügen</translation>
    </message>
    <message>
        <source>Please enter links below, one link per line.</source>
        <translation>Bitte geben Sie unten die Links ein, einen Link pro Zeile.</translation>
    </message>
    <message>
        <source>Links</source>
        <translation>Links</translation>
    </message>
    <message>
        <source>Add</source>
        <comment>add the links typed</comment>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Please add links first.</source>
        <translation>Bitte fügen Sie zuerst Links hinzu.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
</context>
<context>
    <name>TClipboardWatch</name>
    <message>
        <source>The clipboard holds more than %1 MB of text; it was not read for links.</source>
        <translation>Die Zwischenablage enthält mehr als %1 MB Text; sie wurde nicht nach Links durchsucht.</translation>
    </message>
    <message numerus="yes">
        <source>The clipboard holds more than %n links; they were not added.</source>
        <translation>
            <numerusform>Die Zwischenablage enthält mehr als %n Link; die Links wurden nicht hinzugefügt.</numerusform>
            <numerusform>Die Zwischenablage enthält mehr als %n Links; die Links wurden nicht hinzugefügt.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TCommandExplanation</name>
    <message>
        <source>Defaults and settings</source>
        <translation>Standardwerte und Einstellungen</translation>
    </message>
    <message>
        <source>Preset</source>
        <translation>Vorlage</translation>
    </message>
    <message>
        <source>Preset &quot;%1&quot;</source>
        <translation>Vorlage &quot;%1&quot;</translation>
    </message>
    <message>
        <source>This row</source>
        <translation>Diese Zeile</translation>
    </message>
    <message>
        <source>Extra options (Settings → Downloads)</source>
        <translation>Zusatzoptionen (Einstellungen → Downloads)</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>Subtitles</source>
        <translation>Untertitel</translation>
    </message>
    <message>
        <source>Conversion</source>
        <translation>Umwandlung</translation>
    </message>
    <message>
        <source>Part of the video</source>
        <translation>Videoausschnitt</translation>
    </message>
    <message>
        <source>Tags</source>
        <translation>Metadaten</translation>
    </message>
    <message>
        <source>Chapters</source>
        <translation>Kapitel</translation>
    </message>
    <message>
        <source>Cover picture</source>
        <translation>Titelbild</translation>
    </message>
    <message>
        <source>SponsorBlock</source>
        <translation>SponsorBlock</translation>
    </message>
    <message>
        <source>Output folder</source>
        <translation>Ausgabeordner</translation>
    </message>
    <message>
        <source>Speed limit</source>
        <translation>Geschwindigkeitsbegrenzung</translation>
    </message>
    <message>
        <source>Go on after errors</source>
        <translation>Nach Fehlern fortfahren</translation>
    </message>
    <message>
        <source>Engine options</source>
        <translation>Optionen des Download-Programms</translation>
    </message>
    <message>
        <source>%1 · %2: %3</source>
        <translation>%1 · %2: %3</translation>
    </message>
    <message>
        <source>Set twice: %1 of %2 (&quot;%3&quot;) is left out; %4 sets it (&quot;%5&quot;).</source>
        <translation>Doppelt gesetzt: %1 aus %2 (&quot;%3&quot;) entfällt; %4 legt die Option fest (&quot;%5&quot;).</translation>
    </message>
    <message>
        <source>Set twice: %1 by %2 (&quot;%3&quot;) and by %4 (&quot;%5&quot;); the engine follows the latter.</source>
        <translation>Doppelt gesetzt: %1 durch %2 (&quot;%3&quot;) und durch %4 (&quot;%5&quot;); das Download-Programm folgt der letzteren Angabe.</translation>
    </message>
</context>
<context>
    <name>TCommandLineGenerator</name>
    <message>
        <source>off</source>
        <translation>aus</translation>
    </message>
    <message>
        <source>none</source>
        <translation>keine</translation>
    </message>
    <message>
        <source>none: youtube-dl cannot add them</source>
        <translation>keine: youtube-dl kann sie nicht einfügen</translation>
    </message>
    <message>
        <source>none: youtube-dl cannot ask it</source>
        <translation>keine: youtube-dl kann den Dienst nicht abfragen</translation>
    </message>
</context>
<context>
    <name>TCommandViewForm</name>
    <message>
        <source>Command</source>
        <translation>Befehl</translation>
    </message>
</context>
<context>
    <name>TDesktopNotifications</name>
    <message>
        <source>Show</source>
        <comment>the action of a notification: show the row</comment>
        <translation>Anzeigen</translation>
    </message>
</context>
<context>
    <name>TDownloadNotifier</name>
    <message>
        <source>Batch finished: %1 done, %2 failed</source>
        <translation>Stapel abgeschlossen: %1 fertig, %2 fehlgeschlagen</translation>
    </message>
    <message numerus="yes">
        <source>%n skipped</source>
        <translation>
            <numerusform>%n übersprungen</numerusform>
            <numerusform>%n übersprungen</numerusform>
        </translation>
    </message>
    <message>
        <source>Downloaded: %1</source>
        <translation>Heruntergeladen: %1</translation>
    </message>
    <message>
        <source>Download failed: %1 — %2</source>
        <translation>Download fehlgeschlagen: %1 — %2</translation>
    </message>
</context>
<context>
    <name>TEncodingSelectionForm</name>
    <message>
        <source>Encoding Format Selection</source>
        <translation>Auswahl des Zielformats</translation>
    </message>
    <message>
        <source>Convert to:</source>
        <translation>Umwandeln in:</translation>
    </message>
</context>
<context>
    <name>TEncodingTemplate</name>
    <message>
        <source>Do not convert</source>
        <translation>Nicht umwandeln</translation>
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
        <translation>%1: älter, als die aktuellen Versionen des Download-Programms unterstützen</translation>
    </message>
    <message>
        <source>Download engine</source>
        <translation>Download-Programm</translation>
    </message>
    <message>
        <source>%1 at %2 did not say what it is: %3</source>
        <translation>%1 unter %2 hat nicht gesagt, was es ist: %3</translation>
    </message>
    <message>
        <source>released on %1, more than half a year ago: the sites have changed since</source>
        <translation>veröffentlicht am %1, vor mehr als einem halben Jahr: Die Websites haben sich seitdem geändert</translation>
    </message>
    <message>
        <source>released on %1, more than two months ago: an update may help</source>
        <translation>veröffentlicht am %1, vor mehr als zwei Monaten: Ein Update kann helfen</translation>
    </message>
    <message>
        <source>JavaScript runtime</source>
        <translation>JavaScript-Laufzeitumgebung</translation>
    </message>
    <message>
        <source>this engine release names none: update it</source>
        <translation>diese Version des Download-Programms nennt keine: Aktualisieren Sie es</translation>
    </message>
    <message>
        <source>none found: some sites&apos; formats go missing without one</source>
        <translation>keine gefunden: Ohne eine fehlen bei manchen Websites Formate</translation>
    </message>
    <message>
        <source>%1: too old for the engine</source>
        <translation>%1: zu alt für das Download-Programm</translation>
    </message>
    <message>
        <source>Challenge solver</source>
        <translation>Lösung der Prüfaufgaben</translation>
    </message>
    <message>
        <source>not installed with this engine</source>
        <translation>mit diesem Download-Programm nicht installiert</translation>
    </message>
    <message>
        <source>Impersonation</source>
        <translation>Browser-Imitation</translation>
    </message>
    <message>
        <source>available</source>
        <translation>verfügbar</translation>
    </message>
    <message>
        <source>unavailable: sites that check the browser may refuse the engine</source>
        <translation>nicht verfügbar: Websites, die den Browser prüfen, können das Download-Programm abweisen</translation>
    </message>
    <message>
        <source>Proof-of-origin tokens</source>
        <translation>Herkunftsnachweise (Tokens)</translation>
    </message>
    <message>
        <source>no provider (few sites ask for one)</source>
        <translation>kein Anbieter (wenige Websites verlangen einen)</translation>
    </message>
    <message>
        <source>not found: video and audio that come apart cannot be joined</source>
        <translation>nicht gefunden: Getrennt gelieferte Video- und Audiospuren können nicht zusammengefügt werden</translation>
    </message>
    <message>
        <source>Output folder</source>
        <translation>Ausgabeordner</translation>
    </message>
    <message>
        <source>%1 cannot be written: choose another under Settings</source>
        <translation>In %1 kann nicht geschrieben werden: Wählen Sie unter Einstellungen einen anderen</translation>
    </message>
    <message>
        <source>%1, %2 free</source>
        <translation>%1, %2 frei</translation>
    </message>
    <message>
        <source>Cookies</source>
        <translation>Cookies</translation>
    </message>
    <message>
        <source>from the browser %1</source>
        <translation>aus dem Browser %1</translation>
    </message>
    <message>
        <source>none chosen (sites that want you signed in will refuse)</source>
        <translation>keine gewählt (Websites, die eine Anmeldung verlangen, lehnen ab)</translation>
    </message>
    <message>
        <source>%1 cannot be read</source>
        <translation>%1 kann nicht gelesen werden</translation>
    </message>
    <message>
        <source>%1: %2 cookies, %3 of them expired</source>
        <translation>%1: %2 Cookies, davon %3 abgelaufen</translation>
    </message>
    <message>
        <source>Test with this link</source>
        <translation>Test mit diesem Link</translation>
    </message>
    <message>
        <source>the engine reads it: &quot;%1&quot;, %2 formats; a download would start</source>
        <translation>das Download-Programm liest ihn: „%1“, %2 Formate; ein Download würde starten</translation>
    </message>
    <message>
        <source>Runtimes found</source>
        <translation>Gefundene Laufzeitumgebungen</translation>
    </message>
    <message>
        <source>handed to the engine: %1; on this computer: %2</source>
        <translation>dem Download-Programm übergeben: %1; auf diesem Computer: %2</translation>
    </message>
    <message>
        <source>none</source>
        <translation>keine</translation>
    </message>
    <message>
        <source>Proxy</source>
        <translation>Proxy</translation>
    </message>
    <message>
        <source>%1 answers</source>
        <translation>%1 antwortet</translation>
    </message>
    <message>
        <source>%1 cannot be reached: %2</source>
        <translation>%1 ist nicht erreichbar: %2</translation>
    </message>
    <message>
        <source>%1 for %2, %3 of them expired</source>
        <translation>%1 für %2, davon %3 abgelaufen</translation>
    </message>
</context>
<context>
    <name>TEngineHealthForm</name>
    <message>
        <source>Good</source>
        <translation>In Ordnung</translation>
    </message>
    <message>
        <source>Worth a look</source>
        <translation>Einen Blick wert</translation>
    </message>
    <message>
        <source>Problem</source>
        <translation>Problem</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>Switch to nightly</source>
        <translation>Zu Nightly wechseln</translation>
    </message>
    <message>
        <source>Install deno</source>
        <translation>Deno installieren</translation>
    </message>
    <message>
        <source>Cookies…</source>
        <translation>Cookies…</translation>
    </message>
    <message>
        <source>Engine health</source>
        <translation>Zustand des Download-Programms</translation>
    </message>
    <message>
        <source>Copy report</source>
        <translation>Bericht kopieren</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Testing...</source>
        <translation>Wird getestet...</translation>
    </message>
    <message>
        <source>Test with this &amp;link:</source>
        <translation>Mit diesem &amp;Link testen:</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Testen</translation>
    </message>
</context>
<context>
    <name>TEngineInUse</name>
    <message>
        <source>Question</source>
        <translation>Frage</translation>
    </message>
    <message>
        <source>%1 needs a JavaScript runtime for some sites. Install deno now?</source>
        <translation>%1 benötigt für einige Websites eine JavaScript-Laufzeitumgebung. Jetzt Deno installieren?</translation>
    </message>
</context>
<context>
    <name>TFeedbackForm</name>
    <message>
        <source>Sending...</source>
        <translation>Wird gesendet...</translation>
    </message>
    <message>
        <source>Feedback</source>
        <translation>Rückmeldung</translation>
    </message>
    <message>
        <source>Your email:</source>
        <translation>Ihre E-Mail-Adresse:</translation>
    </message>
    <message>
        <source>Your message:</source>
        <translation>Ihre Nachricht:</translation>
    </message>
    <message>
        <source>Send the logs</source>
        <translation>Protokolle mitsenden</translation>
    </message>
    <message>
        <source>Logs sent with your message</source>
        <translation>Mit Ihrer Nachricht gesendete Protokolle</translation>
    </message>
    <message>
        <source>These files hold the links and titles of your videos and the names of your folders.</source>
        <translation>Diese Dateien enthalten die Links und Titel Ihrer Videos sowie die Namen Ihrer Ordner.</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Senden</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>The logs could not be packed.</source>
        <translation>Die Protokolle konnten nicht gepackt werden.</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <comment>a packed file&apos;s name and its size</comment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>No log files.</source>
        <translation>Keine Protokolldateien.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Please enter your email address.</source>
        <translation>Bitte geben Sie Ihre E-Mail-Adresse ein.</translation>
    </message>
    <message>
        <source>Please enter a valid email address.</source>
        <translation>Bitte geben Sie eine gültige E-Mail-Adresse ein.</translation>
    </message>
    <message>
        <source>Please enter your message.</source>
        <translation>Bitte geben Sie Ihre Nachricht ein.</translation>
    </message>
    <message>
        <source>Thank you for your feedback!</source>
        <translation>Vielen Dank für Ihre Rückmeldung!</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Erfolgreich</translation>
    </message>
    <message>
        <source>There was a problem while sending your feedback. Please try again later.</source>
        <translation>Beim Senden Ihrer Rückmeldung ist ein Problem aufgetreten. Bitte versuchen Sie es später erneut.</translation>
    </message>
</context>
<context>
    <name>TFileMoves</name>
    <message>
        <source>Finishing downloads...</source>
        <translation>Downloads werden abgeschlossen...</translation>
    </message>
</context>
<context>
    <name>TFormatRule</name>
    <message>
        <source>Best audio</source>
        <translation>Bestes Audio</translation>
    </message>
    <message>
        <source>Best audio %1</source>
        <translation>Bestes Audio %1</translation>
    </message>
    <message>
        <source>Best video up to %1p</source>
        <translation>Bestes Video bis %1p</translation>
    </message>
    <message>
        <source>Best video up to %1p %2</source>
        <translation>Bestes Video bis %1p %2</translation>
    </message>
    <message>
        <source>Best video</source>
        <translation>Bestes Video</translation>
    </message>
    <message>
        <source>Best video %1</source>
        <translation>Bestes Video %1</translation>
    </message>
</context>
<context>
    <name>TFormatSelectionForm</name>
    <message>
        <source>Format Selection</source>
        <translation>Formatauswahl</translation>
    </message>
    <message>
        <source>Format:</source>
        <translation>Format:</translation>
    </message>
</context>
<context>
    <name>TKeptList</name>
    <message>
        <source>The subscriptions kept in the same file could not be taken over: %1 They are still in &quot;%2&quot;.</source>
        <translation>Die in derselben Datei gespeicherten Abonnements konnten nicht übernommen werden: %1 Sie befinden sich weiterhin in &quot;%2&quot;.</translation>
    </message>
</context>
<context>
    <name>TKeptRows</name>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
</context>
<context>
    <name>TLanguageNames</name>
    <message>
        <source>LANGUAGE_CODE</source>
        <comment>The code of the language of this translation as QLocale names it (de, fr, pt_BR): language names are shown and sorted in it</comment>
        <translation>de</translation>
    </message>
    <message>
        <source>No subtitles</source>
        <translation>Keine Untertitel</translation>
    </message>
</context>
<context>
    <name>TLogForm</name>
    <message>
        <source>Logs</source>
        <translation>Protokolle</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Save</source>
        <comment>save the logs to a file</comment>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Clear</source>
        <comment>empty the list of logs</comment>
        <translation>Leeren</translation>
    </message>
    <message>
        <source>Save Logs</source>
        <translation>Protokolle speichern</translation>
    </message>
    <message>
        <source>CSV Files (*.csv)</source>
        <comment>keep the pattern in brackets</comment>
        <translation>CSV-Dateien (*.csv)</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Clear all logs?</source>
        <translation>Alle Protokolleinträge löschen?</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Bestätigen</translation>
    </message>
</context>
<context>
    <name>TLogListModel</name>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Meldung</translation>
    </message>
</context>
<context>
    <name>TMainForm</name>
    <message numerus="yes">
        <source>%n of these videos were downloaded before. Leave them out?</source>
        <translation>
            <numerusform>%n dieser Videos wurde bereits heruntergeladen. Soll es ausgelassen werden?</numerusform>
            <numerusform>%n dieser Videos wurden bereits heruntergeladen. Sollen sie ausgelassen werden?</numerusform>
        </translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Frage</translation>
    </message>
    <message>
        <source>Adding video from clipboard...</source>
        <translation>Video aus der Zwischenablage wird hinzugefügt...</translation>
    </message>
    <message>
        <source>Adding videos from clipboard...</source>
        <translation>Videos aus der Zwischenablage werden hinzugefügt...</translation>
    </message>
    <message>
        <source>Added the link copied to the clipboard.</source>
        <translation>Der in die Zwischenablage kopierte Link wurde hinzugefügt.</translation>
    </message>
    <message>
        <source>The link copied to the clipboard was not added.</source>
        <translation>Der in die Zwischenablage kopierte Link wurde nicht hinzugefügt.</translation>
    </message>
    <message numerus="yes">
        <source>Added %1 of %n links copied to the clipboard.</source>
        <translation>
            <numerusform>%1 von %n in die Zwischenablage kopierten Link hinzugefügt.</numerusform>
            <numerusform>%1 von %n in die Zwischenablage kopierten Links hinzugefügt.</numerusform>
        </translation>
    </message>
    <message>
        <source> The log tells why.</source>
        <translation> Den Grund finden Sie im Protokoll.</translation>
    </message>
    <message numerus="yes">
        <source>Restoring %n videos…</source>
        <translation>
            <numerusform>%n Video wird wiederhergestellt…</numerusform>
            <numerusform>%n Videos werden wiederhergestellt…</numerusform>
        </translation>
    </message>
    <message>
        <source>Please wait...</source>
        <translation>Bitte warten...</translation>
    </message>
    <message>
        <source>Norvan Video Downloader Export Files (*.nvf)</source>
        <translation>Norvan Video Downloader-Exportdateien (*.nvf)</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportieren</translation>
    </message>
    <message>
        <source>Exporting</source>
        <translation>Wird exportiert</translation>
    </message>
    <message>
        <source>Exported your video info to file. You can import it later.</source>
        <translation>Ihre Videoinformationen wurden in eine Datei exportiert. Sie können sie später importieren.</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Erfolgreich</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importieren</translation>
    </message>
    <message>
        <source>Importing</source>
        <translation>Wird importiert</translation>
    </message>
    <message>
        <source>Importing %1 of %2</source>
        <translation>%1 von %2 wird importiert</translation>
    </message>
    <message>
        <source>Export to text</source>
        <translation>Als Text exportieren</translation>
    </message>
    <message>
        <source>Text Files (*.txt)</source>
        <translation>Textdateien (*.txt)</translation>
    </message>
    <message>
        <source>Exporting links...</source>
        <translation>Links werden exportiert...</translation>
    </message>
    <message>
        <source>Import from text</source>
        <translation>Aus Text importieren</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation>Textdateien (*.txt)</translation>
    </message>
    <message>
        <source>Please add link some links first.</source>
        <translation>Bitte fügen Sie zuerst Links hinzu.</translation>
    </message>
    <message>
        <source>Unable to start batch download. Perhaps all items are already active.</source>
        <translation>Der Stapel-Download kann nicht gestartet werden. Möglicherweise sind bereits alle Einträge aktiv.</translation>
    </message>
    <message>
        <source>Stop batch downloads?</source>
        <translation>Stapel-Downloads anhalten?</translation>
    </message>
    <message>
        <source>Stop</source>
        <comment>the title of the question whether to stop the batch</comment>
        <translation>Anhalten</translation>
    </message>
    <message numerus="yes">
        <source>%n active download(s), Speed: %1/s</source>
        <translation>
            <numerusform>%n aktiver Download, Geschwindigkeit: %1/s</numerusform>
            <numerusform>%n aktive Downloads, Geschwindigkeit: %1/s</numerusform>
        </translation>
    </message>
    <message>
        <source>Clear the list and remove all videos?</source>
        <translation>Liste leeren und alle Videos entfernen?</translation>
    </message>
    <message>
        <source>Enter playlist / user link</source>
        <translation>Link zur Wiedergabeliste / zum Benutzer eingeben</translation>
    </message>
    <message>
        <source>Adding playlist / user...</source>
        <translation>Wiedergabeliste / Benutzer wird hinzugefügt...</translation>
    </message>
    <message>
        <source>Extracting playlist info</source>
        <translation>Informationen zur Wiedergabeliste werden abgerufen</translation>
    </message>
    <message numerus="yes">
        <source>Found %n videos</source>
        <translation>
            <numerusform>%n Video gefunden</numerusform>
            <numerusform>%n Videos gefunden</numerusform>
        </translation>
    </message>
    <message>
        <source>Program found some links. Would you like to add them?</source>
        <translation>Das Programm hat Links gefunden. Möchten Sie sie hinzufügen?</translation>
    </message>
    <message>
        <source>Add Links</source>
        <translation>Links hinzufügen</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this?</source>
        <translation>Möchten Sie dieses Video wirklich löschen?</translation>
    </message>
    <message numerus="yes">
        <source>Are you sure you want to delete these %n videos?</source>
        <translation>
            <numerusform>Möchten Sie dieses %n Video wirklich löschen?</numerusform>
            <numerusform>Möchten Sie diese %n Videos wirklich löschen?</numerusform>
        </translation>
    </message>
    <message>
        <source>Adding videos in batch...</source>
        <translation>Mehrere Videos werden hinzugefügt...</translation>
    </message>
    <message>
        <source>Enter link here:</source>
        <translation>Link hier eingeben:</translation>
    </message>
    <message>
        <source>Enter video link</source>
        <translation>Videolink eingeben</translation>
    </message>
    <message>
        <source>Adding video...</source>
        <translation>Video wird hinzugefügt...</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Bestätigen</translation>
    </message>
    <message>
        <source>Paste Link</source>
        <translation>Link einfügen</translation>
    </message>
    <message>
        <source>Paste Playlist</source>
        <translation>Wiedergabeliste einfügen</translation>
    </message>
    <message>
        <source>Add Single Link</source>
        <translation>Einzelnen Link hinzufügen</translation>
    </message>
    <message>
        <source>Add Playlist / User</source>
        <translation>Wiedergabeliste / Benutzer hinzufügen</translation>
    </message>
    <message>
        <source>Add Links in Batch</source>
        <translation>Mehrere Links hinzufügen</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Clear List</source>
        <translation>Liste leeren</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Logs</source>
        <translation>Protokolle</translation>
    </message>
    <message>
        <source>Output Folder</source>
        <translation>Ausgabeordner</translation>
    </message>
    <message>
        <source>Donate</source>
        <translation>Spenden</translation>
    </message>
    <message>
        <source>Update download engine</source>
        <translation>Download-Programm aktualisieren</translation>
    </message>
    <message>
        <source>Send feedback</source>
        <translation>Rückmeldung senden</translation>
    </message>
    <message>
        <source>Change log</source>
        <translation>Änderungsprotokoll</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Über</translation>
    </message>
    <message>
        <source>As Single Video</source>
        <translation>Als einzelnes Video</translation>
    </message>
    <message>
        <source>As Playlist</source>
        <translation>Als Wiedergabeliste</translation>
    </message>
    <message>
        <source>Add Link</source>
        <translation>Link hinzufügen</translation>
    </message>
    <message>
        <source>Download Folder</source>
        <translation>Download-Ordner</translation>
    </message>
    <message>
        <source>Download All</source>
        <translation>Alle herunterladen</translation>
    </message>
    <message>
        <source>Stop All</source>
        <translation>Alle anhalten</translation>
    </message>
    <message>
        <source>Links</source>
        <translation>Links</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>0 active downloads, Speed: N/A</source>
        <translation>0 aktive Downloads, Geschwindigkeit: k. A.</translation>
    </message>
    <message>
        <source>Add playlist</source>
        <translation>Wiedergabeliste hinzufügen</translation>
    </message>
    <message numerus="yes">
        <source>Download these %n videos with:</source>
        <translation>
            <numerusform>Dieses %n Video herunterladen mit:</numerusform>
            <numerusform>Diese %n Videos herunterladen mit:</numerusform>
        </translation>
    </message>
    <message>
        <source>Subscribe...</source>
        <translation>Abonnieren...</translation>
    </message>
    <message>
        <source>Subscriptions...</source>
        <translation>Abonnements...</translation>
    </message>
    <message>
        <source>Looking at the download engine...</source>
        <translation>Das Download-Programm wird geprüft...</translation>
    </message>
    <message>
        <source>Engine health</source>
        <translation>Zustand des Download-Programms</translation>
    </message>
</context>
<context>
    <name>TPresetCheck</name>
    <message>
        <source>its id is not one the program gives.</source>
        <translation>ihre Kennung stammt nicht vom Programm.</translation>
    </message>
    <message>
        <source>its format is neither video nor audio.</source>
        <translation>ihr Format ist weder Video noch Audio.</translation>
    </message>
    <message>
        <source>its highest picture is no height.</source>
        <translation>ihre maximale Bildhöhe ist keine gültige Höhe.</translation>
    </message>
    <message>
        <source>its container is not one the program knows.</source>
        <translation>ihr Container ist dem Programm unbekannt.</translation>
    </message>
    <message numerus="yes">
        <source>it names more than %n subtitle languages.</source>
        <translation>
            <numerusform>sie nennt mehr als %n Untertitelsprache.</numerusform>
            <numerusform>sie nennt mehr als %n Untertitelsprachen.</numerusform>
        </translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no subtitle language.</source>
        <translation>&quot;%1&quot; ist keine Untertitelsprache.</translation>
    </message>
    <message>
        <source>its part of the video does not begin before it ends.</source>
        <translation>ihr Videoausschnitt beginnt nicht vor seinem Ende.</translation>
    </message>
    <message>
        <source>it names SponsorBlock categories the service does not know.</source>
        <translation>sie nennt SponsorBlock-Kategorien, die der Dienst nicht kennt.</translation>
    </message>
    <message>
        <source>its output folder is not a whole path.</source>
        <translation>ihr Ausgabeordner ist kein vollständiger Pfad.</translation>
    </message>
    <message numerus="yes">
        <source>its extra engine options are longer than %n characters.</source>
        <translation>
            <numerusform>ihre Zusatzoptionen für das Download-Programm sind länger als %n Zeichen.</numerusform>
            <numerusform>ihre Zusatzoptionen für das Download-Programm sind länger als %n Zeichen.</numerusform>
        </translation>
    </message>
    <message>
        <source>A preset cannot be used: %1</source>
        <translation>Eine Vorlage kann nicht verwendet werden: %1</translation>
    </message>
    <message>
        <source>The preset &quot;%1&quot; cannot be used: %2</source>
        <translation>Die Vorlage &quot;%1&quot; kann nicht verwendet werden: %2</translation>
    </message>
    <message>
        <source>its output folder is not a whole path without &quot;..&quot;</source>
        <translation>ihr Ausgabeordner ist kein vollständiger Pfad ohne &quot;..&quot;</translation>
    </message>
    <message>
        <source>its output folder lies on the network</source>
        <translation>ihr Ausgabeordner liegt im Netzwerk</translation>
    </message>
    <message>
        <source>its output folder is a folder of the system or a hidden one</source>
        <translation>ihr Ausgabeordner ist ein Systemordner oder ein versteckter Ordner</translation>
    </message>
    <message>
        <source>its output folder is not one you can write to</source>
        <translation>in ihren Ausgabeordner können Sie nicht schreiben</translation>
    </message>
</context>
<context>
    <name>TPresetList</name>
    <message>
        <source>Video (best)</source>
        <translation>Video (beste Qualität)</translation>
    </message>
    <message>
        <source>Audio only</source>
        <translation>Nur Audio</translation>
    </message>
    <message>
        <source>Video 720p with subtitles</source>
        <translation>Video 720p mit Untertiteln</translation>
    </message>
    <message>
        <source>A preset needs a name.</source>
        <translation>Eine Vorlage braucht einen Namen.</translation>
    </message>
    <message numerus="yes">
        <source>The name of a preset is at most %n characters long.</source>
        <translation>
            <numerusform>Der Name einer Vorlage darf höchstens %n Zeichen lang sein.</numerusform>
            <numerusform>Der Name einer Vorlage darf höchstens %n Zeichen lang sein.</numerusform>
        </translation>
    </message>
    <message>
        <source>The name of a preset holds no control characters.</source>
        <translation>Der Name einer Vorlage darf keine Steuerzeichen enthalten.</translation>
    </message>
    <message>
        <source>A preset named &quot;%1&quot; exists already.</source>
        <translation>Eine Vorlage namens &quot;%1&quot; gibt es bereits.</translation>
    </message>
    <message numerus="yes">
        <source>There can be at most %n presets.</source>
        <translation>
            <numerusform>Es kann höchstens %n Vorlage geben.</numerusform>
            <numerusform>Es kann höchstens %n Vorlagen geben.</numerusform>
        </translation>
    </message>
    <message>
        <source>The preset is gone.</source>
        <translation>Die Vorlage existiert nicht mehr.</translation>
    </message>
    <message>
        <source>%1 (copy)</source>
        <translation>%1 (Kopie)</translation>
    </message>
    <message>
        <source>%1 (copy %2)</source>
        <translation>%1 (Kopie %2)</translation>
    </message>
    <message>
        <source>The last preset cannot be deleted.</source>
        <translation>Die letzte Vorlage kann nicht gelöscht werden.</translation>
    </message>
</context>
<context>
    <name>TPresetSelectionForm</name>
    <message>
        <source>Preset Selection</source>
        <translation>Vorlagenauswahl</translation>
    </message>
    <message>
        <source>Preset:</source>
        <translation>Vorlage:</translation>
    </message>
</context>
<context>
    <name>TPresetStore</name>
    <message>
        <source>It holds no preset.</source>
        <translation>Die Datei enthält keine Vorlage.</translation>
    </message>
    <message>
        <source>The presets (&quot;%1&quot;) could not be read: %2 The file was left as it is; until the next start the built-in presets serve and changes are not kept.</source>
        <translation>Die Vorlagen (&quot;%1&quot;) konnten nicht gelesen werden: %2 Die Datei bleibt unverändert; bis zum nächsten Start gelten die eingebauten Vorlagen, und Änderungen werden nicht gespeichert.</translation>
    </message>
    <message>
        <source>The presets could not be read: %1 The file was set aside as &quot;%2&quot;. The built-in presets take its place.</source>
        <translation>Die Vorlagen konnten nicht gelesen werden: %1 Die Datei wurde als &quot;%2&quot; beiseitegelegt. An ihre Stelle treten die eingebauten Vorlagen.</translation>
    </message>
    <message>
        <source>The presets could not be read: %1 It could not be set aside as &quot;%2&quot;; until the next start the built-in presets serve and changes are not kept.</source>
        <translation>Die Vorlagen konnten nicht gelesen werden: %1 Die Datei konnte nicht als &quot;%2&quot; beiseitegelegt werden; bis zum nächsten Start gelten die eingebauten Vorlagen, und Änderungen werden nicht gespeichert.</translation>
    </message>
    <message>
        <source>The presets are not kept in this run: &quot;%1&quot; could not be read and is not written over.</source>
        <translation>Die Vorlagen werden in dieser Sitzung nicht gespeichert: &quot;%1&quot; konnte nicht gelesen werden und wird nicht überschrieben.</translation>
    </message>
    <message>
        <source>A preset must be the default.</source>
        <translation>Eine der Vorlagen muss als Standard festgelegt sein.</translation>
    </message>
    <message>
        <source>The presets of &quot;%1&quot; cannot be imported: %2</source>
        <translation>Die Vorlagen aus &quot;%1&quot; können nicht importiert werden: %2</translation>
    </message>
    <message>
        <source>Preset &quot;%1&quot;:</source>
        <translation>Vorlage &quot;%1&quot;:</translation>
    </message>
    <message>
        <source>    Extra engine options: %1</source>
        <translation>    Zusatzoptionen für das Download-Programm: %1</translation>
    </message>
    <message>
        <source>    Output folder: %1</source>
        <translation>    Ausgabeordner: %1</translation>
    </message>
    <message>
        <source>        Not taken: %1.</source>
        <translation>        Nicht übernommen: %1.</translation>
    </message>
</context>
<context>
    <name>TPresetsFile</name>
    <message>
        <source>It is larger than %1 KB.</source>
        <translation>Die Datei ist größer als %1 KB.</translation>
    </message>
    <message>
        <source>It holds more values, or values nested deeper, than a presets file does.</source>
        <translation>Die Datei enthält mehr oder tiefer verschachtelte Werte als eine Vorlagendatei.</translation>
    </message>
    <message>
        <source>It is not a presets file: the text is not JSON.</source>
        <translation>Die Datei ist keine Vorlagendatei: Der Text ist kein JSON.</translation>
    </message>
    <message>
        <source>It is not a presets file.</source>
        <translation>Die Datei ist keine Vorlagendatei.</translation>
    </message>
    <message>
        <source>It was written by a newer version of the program.</source>
        <translation>Die Datei wurde von einer neueren Version des Programms geschrieben.</translation>
    </message>
    <message numerus="yes">
        <source>It holds more than %n presets.</source>
        <translation>
            <numerusform>Die Datei enthält mehr als %n Vorlage.</numerusform>
            <numerusform>Die Datei enthält mehr als %n Vorlagen.</numerusform>
        </translation>
    </message>
    <message>
        <source>Preset %1 is not one the program writes.</source>
        <translation>Vorlage %1 entspricht nicht dem, was das Programm schreibt.</translation>
    </message>
    <message>
        <source>Two presets have the id &quot;%1&quot;.</source>
        <translation>Zwei Vorlagen haben die Kennung &quot;%1&quot;.</translation>
    </message>
</context>
<context>
    <name>TPresetsPage</name>
    <message>
        <source>Presets</source>
        <translation>Vorlagen</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Duplizieren</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Make default</source>
        <translation>Als Standard festlegen</translation>
    </message>
    <message>
        <source>Export...</source>
        <translation>Exportieren...</translation>
    </message>
    <message>
        <source>Import...</source>
        <translation>Importieren...</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>First in the preferred order</source>
        <translation>Erstes in der bevorzugten Reihenfolge</translation>
    </message>
    <message>
        <source>Best video</source>
        <translation>Bestes Video</translation>
    </message>
    <message>
        <source>Best audio</source>
        <translation>Bestes Audio</translation>
    </message>
    <message>
        <source>Up to (lines)</source>
        <translation>Bis zu (Zeilen)</translation>
    </message>
    <message>
        <source>Any</source>
        <translation>Beliebig</translation>
    </message>
    <message>
        <source>Container</source>
        <translation>Container</translation>
    </message>
    <message>
        <source>No subtitles</source>
        <translation>Keine Untertitel</translation>
    </message>
    <message>
        <source>Subtitle languages</source>
        <translation>Untertitelsprachen</translation>
    </message>
    <message>
        <source>as in the settings, or e.g. en, de</source>
        <translation>wie in den Einstellungen, oder z. B. en, de</translation>
    </message>
    <message>
        <source>Output folder</source>
        <translation>Ausgabeordner</translation>
    </message>
    <message>
        <source>as in the settings</source>
        <translation>wie in den Einstellungen</translation>
    </message>
    <message>
        <source>Extra engine options</source>
        <translation>Zusatzoptionen für das Download-Programm</translation>
    </message>
    <message>
        <source>Save preset</source>
        <translation>Vorlage speichern</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Format:</source>
        <translation>Format:</translation>
    </message>
    <message>
        <source>Up to (lines):</source>
        <translation>Bis zu (Zeilen):</translation>
    </message>
    <message>
        <source>Container:</source>
        <translation>Container:</translation>
    </message>
    <message>
        <source>Subtitles:</source>
        <translation>Untertitel:</translation>
    </message>
    <message>
        <source>Languages:</source>
        <translation>Sprachen:</translation>
    </message>
    <message>
        <source>Output folder:</source>
        <translation>Ausgabeordner:</translation>
    </message>
    <message>
        <source>Extra engine options:</source>
        <translation>Zusatzoptionen für das Download-Programm:</translation>
    </message>
    <message>
        <source>%1 (default)</source>
        <translation>%1 (Standard)</translation>
    </message>
    <message>
        <source>The presets could not be saved: %1</source>
        <translation>Die Vorlagen konnten nicht gespeichert werden: %1</translation>
    </message>
    <message>
        <source>New preset</source>
        <translation>Neue Vorlage</translation>
    </message>
    <message>
        <source>Delete the preset &quot;%1&quot;? Rows that follow it keep their choices.</source>
        <translation>Die Vorlage &quot;%1&quot; löschen? Zeilen, die ihr folgen, behalten ihre Auswahl.</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Bestätigen</translation>
    </message>
    <message>
        <source>Export presets</source>
        <translation>Vorlagen exportieren</translation>
    </message>
    <message>
        <source>The presets could not be exported: %1</source>
        <translation>Die Vorlagen konnten nicht exportiert werden: %1</translation>
    </message>
    <message>
        <source>Import presets</source>
        <translation>Vorlagen importieren</translation>
    </message>
    <message>
        <source>The presets could not be imported: %1</source>
        <translation>Die Vorlagen konnten nicht importiert werden: %1</translation>
    </message>
    <message>
        <source>The file holds no preset that is not here already.</source>
        <translation>Die Datei enthält keine Vorlage, die nicht bereits vorhanden ist.</translation>
    </message>
    <message>
        <source>Imported: %1</source>
        <translation>Importiert: %1</translation>
    </message>
    <message>
        <source>The file leaves out extra engine options that may carry secrets or are not passed on to the engine, of: %1</source>
        <translation>Die Datei lässt Zusatzoptionen für das Download-Programm weg, die Geheimnisse enthalten können oder nicht an das Download-Programm weitergegeben werden, bei: %1</translation>
    </message>
    <message>
        <source>Import the presets without these parts</source>
        <translation>Die Vorlagen ohne diese Teile importieren</translation>
    </message>
    <message>
        <source>Import the presets with these parts</source>
        <translation>Die Vorlagen mit diesen Teilen importieren</translation>
    </message>
    <message>
        <source>These presets carry parts that act beyond their choices:

%1</source>
        <translation>Diese Vorlagen enthalten Teile, die über ihre Auswahl hinaus wirken:

%1</translation>
    </message>
</context>
<context>
    <name>TProgressForm</name>
    <message>
        <source>Progress</source>
        <comment>the window of a long operation</comment>
        <translation>Fortschritt</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Progress</source>
        <comment>the bar of a long operation</comment>
        <translation>Fortschritt</translation>
    </message>
</context>
<context>
    <name>TQueueHeldBanner</name>
    <message>
        <source>Downloads are waiting. %1</source>
        <translation>Die Downloads warten. %1</translation>
    </message>
    <message>
        <source>Use cookies from a browser…</source>
        <translation>Cookies aus einem Browser verwenden…</translation>
    </message>
    <message>
        <source>Update the engine</source>
        <translation>Download-Programm aktualisieren</translation>
    </message>
    <message>
        <source>Try the nightly engine for now</source>
        <translation>Vorerst das Nightly-Download-Programm versuchen</translation>
    </message>
    <message>
        <source>Waiting until %1…</source>
        <translation>Warten bis %1…</translation>
    </message>
    <message>
        <source>Wait and try again at %1</source>
        <translation>Warten und um %1 erneut versuchen</translation>
    </message>
    <message>
        <source>Engine health…</source>
        <translation>Zustand des Download-Programms…</translation>
    </message>
</context>
<context>
    <name>TSelectionForm</name>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>TSession</name>
    <message>
        <source>Unable to access temp folder.</source>
        <translation>Auf den temporären Ordner kann nicht zugegriffen werden.</translation>
    </message>
    <message>
        <source>Unable to access appdata folder.</source>
        <translation>Auf den Ordner der Anwendungsdaten kann nicht zugegriffen werden.</translation>
    </message>
    <message>
        <source>Unable to access appdata folder2.</source>
        <translation>Auf den Ordner der Anwendungsdaten (2) kann nicht zugegriffen werden.</translation>
    </message>
    <message>
        <source>Fatal Error</source>
        <translation>Schwerwiegender Fehler</translation>
    </message>
    <message>
        <source>These extra engine options (Settings → Downloads) are no longer passed on to the engine, and the downloads go on without them:

%1</source>
        <translation>Diese Zusatzoptionen für das Download-Programm (Einstellungen → Downloads) werden nicht mehr an das Download-Programm weitergegeben; die Downloads laufen ohne sie weiter:

%1</translation>
    </message>
</context>
<context>
    <name>TSettingsForm</name>
    <message>
        <source>Your password is kept in the system credential store.</source>
        <translation>Ihr Passwort wird in der Anmeldedatenverwaltung des Systems gespeichert.</translation>
    </message>
    <message>
        <source>Your password is kept in the settings file, which only your user account can read.</source>
        <translation>Ihr Passwort wird in der Einstellungsdatei gespeichert, die nur Ihr Benutzerkonto lesen kann.</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Pages</source>
        <comment>the list of the settings&apos; pages</comment>
        <translation>Seiten</translation>
    </message>
    <message>
        <source>none found</source>
        <comment>no JavaScript runtime</comment>
        <translation>keine gefunden</translation>
    </message>
    <message>
        <source>Reset</source>
        <comment>all settings to their defaults</comment>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>The cookies file &quot;%1&quot; does not exist. Choose an existing file or leave the field empty.</source>
        <translation>Die Cookie-Datei &quot;%1&quot; existiert nicht. Wählen Sie eine vorhandene Datei, oder lassen Sie das Feld leer.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Extra engine options: %1</source>
        <translation>Zusatzoptionen für das Download-Programm: %1</translation>
    </message>
    <message>
        <source>Reset all settings to defaults?</source>
        <translation>Alle Einstellungen auf die Standardwerte zurücksetzen?</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Bestätigen</translation>
    </message>
    <message>
        <source>Cookies file</source>
        <translation>Cookie-Datei</translation>
    </message>
    <message>
        <source>Cookies files (*.txt);;All files (*)</source>
        <translation>Cookie-Dateien (*.txt);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>JavaScript runtime: %1</source>
        <translation>JavaScript-Laufzeitumgebung: %1</translation>
    </message>
    <message>
        <source>Output Folder</source>
        <translation>Ausgabeordner</translation>
    </message>
    <message>
        <source>Forget every video downloaded before? No video shows as downloaded before then, and playlists offer all their videos again.</source>
        <translation>Alle bisher heruntergeladenen Videos vergessen? Danach wird kein Video mehr als bereits heruntergeladen angezeigt, und Wiedergabelisten bieten wieder alle ihre Videos an.</translation>
    </message>
    <message>
        <source>Presets</source>
        <translation>Vorlagen</translation>
    </message>
</context>
<context>
    <name>TSettingsPages</name>
    <message>
        <source>Keep</source>
        <translation>Behalten</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Mark as chapter</source>
        <translation>Als Kapitel markieren</translation>
    </message>
    <message>
        <source>General</source>
        <comment>a page of the settings</comment>
        <translation>Allgemein</translation>
    </message>
    <message>
        <source>Format Preferences</source>
        <translation>Bevorzugte Formate</translation>
    </message>
    <message>
        <source>Downloads</source>
        <translation>Downloads</translation>
    </message>
    <message>
        <source>Cookies</source>
        <translation>Cookies</translation>
    </message>
    <message>
        <source>Files</source>
        <comment>a page of the settings</comment>
        <translation>Dateien</translation>
    </message>
    <message>
        <source>SponsorBlock</source>
        <translation>SponsorBlock</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Konto</translation>
    </message>
    <message>
        <source>Check program updates at start</source>
        <translation>Beim Start nach Programm-Updates suchen</translation>
    </message>
    <message>
        <source>Check download engine updates at start</source>
        <translation>Beim Start nach Updates des Download-Programms suchen</translation>
    </message>
    <message>
        <source>Stable</source>
        <comment>the channel of engine updates</comment>
        <translation>Stabil</translation>
    </message>
    <message>
        <source>Nightly</source>
        <comment>the channel of engine updates</comment>
        <translation>Nightly</translation>
    </message>
    <message>
        <source>Engine updates:</source>
        <translation>Updates des Download-Programms:</translation>
    </message>
    <message>
        <source>Keep the list between starts</source>
        <translation>Liste zwischen Programmstarts behalten</translation>
    </message>
    <message>
        <source>Notify when downloads end</source>
        <translation>Benachrichtigen, wenn Downloads enden</translation>
    </message>
    <message>
        <source>Add links copied to the clipboard</source>
        <translation>In die Zwischenablage kopierte Links hinzufügen</translation>
    </message>
    <message>
        <source>Associate Project File Types</source>
        <translation>Projektdateitypen verknüpfen</translation>
    </message>
    <message>
        <source>Light</source>
        <comment>a look of the program</comment>
        <translation>Hell</translation>
    </message>
    <message>
        <source>Dark</source>
        <comment>a look of the program</comment>
        <translation>Dunkel</translation>
    </message>
    <message>
        <source>Skin:</source>
        <translation>Design:</translation>
    </message>
    <message>
        <source>System default</source>
        <translation>Systemstandard</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>Sprache:</translation>
    </message>
    <message>
        <source>Up</source>
        <comment>move the format up the list</comment>
        <translation>Nach oben</translation>
    </message>
    <message>
        <source>Down</source>
        <comment>move the format down the list</comment>
        <translation>Nach unten</translation>
    </message>
    <message>
        <source>Show preview image</source>
        <translation>Vorschaubild anzeigen</translation>
    </message>
    <message>
        <source>Prefered Subtitle Language:</source>
        <translation>Bevorzugte Untertitelsprache:</translation>
    </message>
    <message>
        <source>Prefered format order:</source>
        <translation>Bevorzugte Reihenfolge der Formate:</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Choose output folder</source>
        <translation>Ausgabeordner wählen</translation>
    </message>
    <message>
        <source>Overwrite</source>
        <comment>what to do with a file of the same name</comment>
        <translation>Überschreiben</translation>
    </message>
    <message>
        <source>Add index to file name</source>
        <translation>Nummer an den Dateinamen anhängen</translation>
    </message>
    <message>
        <source>Skip download</source>
        <translation>Download überspringen</translation>
    </message>
    <message>
        <source>Forget downloaded videos</source>
        <translation>Heruntergeladene Videos vergessen</translation>
    </message>
    <message>
        <source>Remember downloaded videos</source>
        <translation>Heruntergeladene Videos merken</translation>
    </message>
    <message>
        <source>Parallel Download Count:</source>
        <translation>Anzahl paralleler Downloads:</translation>
    </message>
    <message>
        <source>Output Folder:</source>
        <translation>Ausgabeordner:</translation>
    </message>
    <message>
        <source>Overwrite option:</source>
        <translation>Bei gleichem Dateinamen:</translation>
    </message>
    <message>
        <source>Download Speed Limit:</source>
        <translation>Geschwindigkeitsbegrenzung:</translation>
    </message>
    <message>
        <source>(KB per second, 0 = no limit)</source>
        <translation>(KB pro Sekunde, 0 = keine Begrenzung)</translation>
    </message>
    <message>
        <source>End a stalled download after:</source>
        <translation>Stockenden Download beenden nach:</translation>
    </message>
    <message>
        <source>(minutes without progress, 0 = never)</source>
        <translation>(Minuten ohne Fortschritt, 0 = nie)</translation>
    </message>
    <message>
        <source>Proxy:</source>
        <translation>Proxy:</translation>
    </message>
    <message>
        <source>Download engine:</source>
        <translation>Download-Programm:</translation>
    </message>
    <message>
        <source>Pause between requests (for sites that limit you)</source>
        <translation>Pause zwischen Anfragen (für Websites mit Begrenzungen)</translation>
    </message>
    <message>
        <source>Extra engine options:</source>
        <translation>Zusatzoptionen für das Download-Programm:</translation>
    </message>
    <message>
        <source>The engine&apos;s own config files are not read: put such options under Extra engine options.</source>
        <translation>Die eigenen Konfigurationsdateien des Download-Programms werden nicht gelesen: Tragen Sie solche Optionen unter Zusatzoptionen für das Download-Programm ein.</translation>
    </message>
    <message>
        <source>Install deno</source>
        <translation>Deno installieren</translation>
    </message>
    <message>
        <source>None</source>
        <comment>no browser&apos;s cookies</comment>
        <translation>Keine</translation>
    </message>
    <message>
        <source>default profile</source>
        <translation>Standardprofil</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Durchsuchen...</translation>
    </message>
    <message>
        <source>Choose cookies file</source>
        <translation>Cookie-Datei wählen</translation>
    </message>
    <message>
        <source>Cookies from browser:</source>
        <translation>Cookies aus dem Browser:</translation>
    </message>
    <message>
        <source>Profile:</source>
        <translation>Profil:</translation>
    </message>
    <message>
        <source>Cookies file:</source>
        <translation>Cookie-Datei:</translation>
    </message>
    <message>
        <source>Chapters</source>
        <translation>Kapitel</translation>
    </message>
    <message>
        <source>One file per chapter</source>
        <translation>Eine Datei pro Kapitel</translation>
    </message>
    <message>
        <source>Beside the whole file, each chapter in a file of its own, named &quot;&lt;title&gt; - &lt;number&gt; &lt;chapter&gt;&quot;, in the output folder.</source>
        <translation>Zusätzlich zur ganzen Datei jedes Kapitel in einer eigenen Datei namens &quot;&lt;Titel&gt; - &lt;Nummer&gt; &lt;Kapitel&gt;&quot; im Ausgabeordner.</translation>
    </message>
    <message>
        <source>Embed chapters</source>
        <translation>Kapitel einbetten</translation>
    </message>
    <message>
        <source>Tags and picture</source>
        <translation>Metadaten und Bild</translation>
    </message>
    <message>
        <source>Put the preview picture into the file</source>
        <translation>Vorschaubild in die Datei einbetten</translation>
    </message>
    <message>
        <source>For the files that take a picture: MP4, M4A, MP3, FLAC, MKV and MKA.</source>
        <translation>Für Dateien, die ein Bild aufnehmen können: MP4, M4A, MP3, FLAC, MKV und MKA.</translation>
    </message>
    <message>
        <source>Write title, artist, date and description into the file</source>
        <translation>Titel, Interpret, Datum und Beschreibung in die Datei schreiben</translation>
    </message>
    <message>
        <source>The segments come from the SponsorBlock service, which knows the videos of some sites only; for the others a row says that SponsorBlock was not applied.</source>
        <translation>Die Abschnitte stammen vom Dienst SponsorBlock, der nur die Videos einiger Websites kennt; bei den anderen meldet die Zeile, dass SponsorBlock nicht angewendet wurde.</translation>
    </message>
    <message>
        <source>youtube-dl cannot do this: choose yt-dlp on the Downloads page.</source>
        <translation>youtube-dl kann das nicht: Wählen Sie yt-dlp auf der Seite Downloads.</translation>
    </message>
    <message>
        <source>User user name and password</source>
        <translation>Benutzername und Passwort verwenden</translation>
    </message>
    <message>
        <source>User name:</source>
        <translation>Benutzername:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Passwort:</translation>
    </message>
    <message>
        <source>%1:</source>
        <comment>a SponsorBlock category</comment>
        <translation>%1:</translation>
    </message>
    <message>
        <source>Your own options for the engine, written as on a command line; quotes keep words together. Only options for speed, retries, pauses, formats, headers and what goes into the file are passed on, each by its whole name.</source>
        <translation>Ihre eigenen Optionen für das Download-Programm, geschrieben wie auf einer Befehlszeile; Anführungszeichen halten Wörter zusammen. Nur Optionen für Geschwindigkeit, Wiederholungen, Pausen, Formate, Header und den Inhalt der Datei werden weitergegeben, jede mit ihrem vollständigen Namen.</translation>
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
        <translation>Outro und Abspann</translation>
    </message>
    <message>
        <source>Self-promotion</source>
        <translation>Eigenwerbung</translation>
    </message>
    <message>
        <source>Preview and recap</source>
        <translation>Vorschau und Rückblick</translation>
    </message>
    <message>
        <source>Filler</source>
        <translation>Füllmaterial</translation>
    </message>
    <message>
        <source>Interaction reminder</source>
        <translation>Interaktionserinnerung</translation>
    </message>
    <message>
        <source>Non-music part of a music video</source>
        <translation>Teil eines Musikvideos ohne Musik</translation>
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
        <translation>Abonnieren</translation>
    </message>
    <message>
        <source>&amp;Channel or playlist:</source>
        <translation>&amp;Kanal oder Wiedergabeliste:</translation>
    </message>
    <message>
        <source>Channel or playlist</source>
        <translation>Kanal oder Wiedergabeliste</translation>
    </message>
    <message>
        <source>https://...</source>
        <translation>https://...</translation>
    </message>
    <message>
        <source>&amp;Preset:</source>
        <translation>&amp;Vorlage:</translation>
    </message>
    <message>
        <source>No preset</source>
        <translation>Keine Vorlage</translation>
    </message>
    <message>
        <source>Preset</source>
        <translation>Vorlage</translation>
    </message>
    <message>
        <source>&amp;Look every:</source>
        <translation>&amp;Prüfen alle:</translation>
    </message>
    <message>
        <source>Look every</source>
        <translation>Prüfen alle</translation>
    </message>
    <message>
        <source>hours</source>
        <translation>Stunden</translation>
    </message>
    <message>
        <source>days</source>
        <translation>Tage</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Einheit</translation>
    </message>
    <message>
        <source>First look:</source>
        <translation>Erste Prüfung:</translation>
    </message>
    <message>
        <source>Start from now</source>
        <translation>Ab jetzt beginnen</translation>
    </message>
    <message>
        <source>Take the latest</source>
        <translation>Die neuesten abrufen:</translation>
    </message>
    <message>
        <source> videos</source>
        <translation> Videos</translation>
    </message>
    <message>
        <source>Number of the latest videos</source>
        <translation>Anzahl der neuesten Videos</translation>
    </message>
    <message>
        <source>Download new videos at once</source>
        <translation>Neue Videos sofort herunterladen</translation>
    </message>
    <message>
        <source>Take recordings of livestreams</source>
        <translation>Aufzeichnungen von Livestreams einbeziehen</translation>
    </message>
    <message>
        <source>Take Shorts</source>
        <translation>Shorts einbeziehen</translation>
    </message>
</context>
<context>
    <name>TSubscriptionCheck</name>
    <message numerus="yes">
        <source>The listing took longer than %n minute(s) and was stopped.</source>
        <translation>
            <numerusform>Die Auflistung dauerte länger als %n Minute und wurde abgebrochen.</numerusform>
            <numerusform>Die Auflistung dauerte länger als %n Minuten und wurde abgebrochen.</numerusform>
        </translation>
    </message>
    <message>
        <source>The subscriptions cannot be read: %1</source>
        <translation>Die Abonnements können nicht gelesen werden: %1</translation>
    </message>
    <message>
        <source>The download engine could not be started: %1</source>
        <translation>Das Download-Programm konnte nicht gestartet werden: %1</translation>
    </message>
    <message>
        <source>The site takes no more requests for now (%1). No subscription is checked again until the program starts anew.</source>
        <translation>Die Website nimmt vorerst keine weiteren Anfragen an (%1). Bis zum nächsten Programmstart wird kein Abonnement mehr geprüft.</translation>
    </message>
    <message>
        <source>%1 The engine said: %2</source>
        <translation>%1 Meldung des Download-Programms: %2</translation>
    </message>
    <message>
        <source>The listing failed: %1</source>
        <translation>Die Auflistung ist fehlgeschlagen: %1</translation>
    </message>
    <message>
        <source>This link lists playlists rather than videos: subscribe to one of them, such as the channel&apos;s videos.</source>
        <translation>Dieser Link listet Wiedergabelisten statt Videos auf: Abonnieren Sie eine davon, etwa die Videos des Kanals.</translation>
    </message>
    <message>
        <source>What the check found could not be kept: %1</source>
        <translation>Das Ergebnis der Prüfung konnte nicht gespeichert werden: %1</translation>
    </message>
    <message>
        <source>The check failed: %1</source>
        <translation>Die Prüfung ist fehlgeschlagen: %1</translation>
    </message>
</context>
<context>
    <name>TSubscriptionRows</name>
    <message numerus="yes">
        <source>%n new video(s) from %1</source>
        <translation>
            <numerusform>%n neues Video von %1</numerusform>
            <numerusform>%n neue Videos von %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TSubscriptions</name>
    <message>
        <source>The subscriptions cannot be read: %1</source>
        <translation>Die Abonnements können nicht gelesen werden: %1</translation>
    </message>
    <message numerus="yes">
        <source>The program keeps at most %n subscription(s).</source>
        <translation>
            <numerusform>Das Programm speichert höchstens %n Abonnement.</numerusform>
            <numerusform>Das Programm speichert höchstens %n Abonnements.</numerusform>
        </translation>
    </message>
    <message>
        <source>The subscription cannot be kept: %1</source>
        <translation>Das Abonnement kann nicht gespeichert werden: %1</translation>
    </message>
    <message>
        <source>The subscription cannot be removed: %1</source>
        <translation>Das Abonnement kann nicht entfernt werden: %1</translation>
    </message>
    <message>
        <source>The new videos of the subscriptions cannot be read: %1</source>
        <translation>Die neuen Videos der Abonnements können nicht gelesen werden: %1</translation>
    </message>
    <message>
        <source>The new videos taken cannot be noted: %1</source>
        <translation>Die übernommenen neuen Videos können nicht vermerkt werden: %1</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no link of a channel or playlist.</source>
        <translation>&quot;%1&quot; ist kein Link zu einem Kanal oder einer Wiedergabeliste.</translation>
    </message>
    <message>
        <source>You are subscribed to &quot;%1&quot; already.</source>
        <translation>Sie haben &quot;%1&quot; bereits abonniert.</translation>
    </message>
    <message>
        <source>The subscription is gone.</source>
        <translation>Das Abonnement existiert nicht mehr.</translation>
    </message>
</context>
<context>
    <name>TSubscriptionsFile</name>
    <message numerus="yes">
        <source>It holds more than %n subscription(s).</source>
        <translation>
            <numerusform>Die Datei enthält mehr als %n Abonnement.</numerusform>
            <numerusform>Die Datei enthält mehr als %n Abonnements.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n entry(s) of the file were left out, the last because %1.</source>
        <translation>
            <numerusform>%n Eintrag der Datei wurde ausgelassen; Grund: %1.</numerusform>
            <numerusform>%n Einträge der Datei wurden ausgelassen; Grund beim letzten: %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>an entry is no object</source>
        <translation>ein Eintrag ist kein Objekt</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no web link</source>
        <translation>&quot;%1&quot; ist kein Weblink</translation>
    </message>
    <message>
        <source>a value of &quot;%1&quot; is of the wrong kind</source>
        <translation>ein Wert von &quot;%1&quot; hat den falschen Typ</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be read: %2</source>
        <translation>&quot;%1&quot; kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is larger than %2 KB: it is no file of subscriptions.</source>
        <translation>&quot;%1&quot; ist größer als %2 KB: Das ist keine Abonnementdatei.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be imported: %2</source>
        <translation>&quot;%1&quot; kann nicht importiert werden: %2</translation>
    </message>
    <message>
        <source>It is no file of subscriptions.</source>
        <translation>Die Datei ist keine Abonnementdatei.</translation>
    </message>
    <message>
        <source>It holds more, or deeper, than a file of subscriptions does.</source>
        <translation>Die Datei enthält mehr oder tiefer verschachtelte Werte als eine Abonnementdatei.</translation>
    </message>
    <message>
        <source>It names no version.</source>
        <translation>Die Datei nennt keine Version.</translation>
    </message>
    <message>
        <source>It was written by a newer version of the program.</source>
        <translation>Die Datei wurde von einer neueren Version des Programms geschrieben.</translation>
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
        <translation>Kanal oder Wiedergabeliste</translation>
    </message>
    <message>
        <source>Preset</source>
        <translation>Vorlage</translation>
    </message>
    <message>
        <source>Looked at</source>
        <translation>Prüfintervall</translation>
    </message>
    <message>
        <source>Last check</source>
        <translation>Letzte Prüfung</translation>
    </message>
    <message>
        <source>Next check</source>
        <translation>Nächste Prüfung</translation>
    </message>
    <message>
        <source>New videos</source>
        <translation>Neue Videos</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Check now</source>
        <translation>Jetzt prüfen</translation>
    </message>
    <message>
        <source>Edit...</source>
        <translation>Bearbeiten...</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Export...</source>
        <translation>Exportieren...</translation>
    </message>
    <message>
        <source>Import...</source>
        <translation>Importieren...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Checking…</source>
        <translation>Wird geprüft…</translation>
    </message>
    <message>
        <source>No more checks in this run.</source>
        <translation>Keine weiteren Prüfungen in dieser Sitzung.</translation>
    </message>
    <message>
        <source>Waiting to be checked</source>
        <translation>Wartet auf Prüfung</translation>
    </message>
    <message>
        <source>Not checked yet</source>
        <translation>Noch nicht geprüft</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>No preset</source>
        <translation>Keine Vorlage</translation>
    </message>
    <message numerus="yes">
        <source>every %n day(s)</source>
        <translation>
            <numerusform>täglich</numerusform>
            <numerusform>alle %n Tage</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>every %n hour(s)</source>
        <translation>
            <numerusform>stündlich</numerusform>
            <numerusform>alle %n Stunden</numerusform>
        </translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Nie</translation>
    </message>
    <message>
        <source>Soon</source>
        <translation>Demnächst</translation>
    </message>
    <message>
        <source>The site limits requests: no more checks in this run.</source>
        <translation>Die Website begrenzt Anfragen: Keine weiteren Prüfungen in dieser Sitzung.</translation>
    </message>
    <message>
        <source>Remove the subscription to &quot;%1&quot;? Its videos in the list stay.</source>
        <translation>Das Abonnement von &quot;%1&quot; entfernen? Seine Videos bleiben in der Liste.</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Bestätigen</translation>
    </message>
    <message>
        <source>Export subscriptions</source>
        <translation>Abonnements exportieren</translation>
    </message>
    <message>
        <source>The subscriptions could not be exported: %1</source>
        <translation>Die Abonnements konnten nicht exportiert werden: %1</translation>
    </message>
    <message>
        <source>Import subscriptions</source>
        <translation>Abonnements importieren</translation>
    </message>
    <message>
        <source>The file was not imported: %1</source>
        <translation>Die Datei wurde nicht importiert: %1</translation>
    </message>
    <message numerus="yes">
        <source>%n subscription(s) added.</source>
        <translation>
            <numerusform>%n Abonnement hinzugefügt.</numerusform>
            <numerusform>%n Abonnements hinzugefügt.</numerusform>
        </translation>
    </message>
    <message>
        <source>Those subscribed already were passed over.</source>
        <translation>Bereits vorhandene Abonnements wurden übersprungen.</translation>
    </message>
</context>
<context>
    <name>TSubtitleSelectionForm</name>
    <message>
        <source>Subtitle Selection</source>
        <translation>Untertitelauswahl</translation>
    </message>
    <message>
        <source>Subtitle:</source>
        <translation>Untertitel:</translation>
    </message>
</context>
<context>
    <name>TTimeRange</name>
    <message>
        <source>The start &quot;%1&quot; is not a time: write it as h:mm:ss or m:ss.</source>
        <translation>Der Anfang &quot;%1&quot; ist keine Zeitangabe: Schreiben Sie ihn als h:mm:ss oder m:ss.</translation>
    </message>
    <message>
        <source>The end &quot;%1&quot; is not a time: write it as h:mm:ss or m:ss.</source>
        <translation>Das Ende &quot;%1&quot; ist keine Zeitangabe: Schreiben Sie es als h:mm:ss oder m:ss.</translation>
    </message>
    <message>
        <source>The end %1 must come after the start %2.</source>
        <translation>Das Ende %1 muss nach dem Anfang %2 liegen.</translation>
    </message>
    <message>
        <source>The start %1 lies beyond the end of the video, which is %2 long.</source>
        <translation>Der Anfang %1 liegt nach dem Ende des Videos, das %2 lang ist.</translation>
    </message>
    <message>
        <source>The end %1 lies beyond the end of the video, which is %2 long.</source>
        <translation>Das Ende %1 liegt nach dem Ende des Videos, das %2 lang ist.</translation>
    </message>
</context>
<context>
    <name>TUpdateChecksHost</name>
    <message>
        <source>Question</source>
        <translation>Frage</translation>
    </message>
</context>
<context>
    <name>TUpdateForm</name>
    <message>
        <source>New Version</source>
        <translation>Neue Version</translation>
    </message>
    <message>
        <source>Change log:</source>
        <translation>Änderungsprotokoll:</translation>
    </message>
    <message>
        <source>Change log</source>
        <translation>Änderungsprotokoll</translation>
    </message>
    <message>
        <source>Download</source>
        <comment>open the page of the new version</comment>
        <translation>Herunterladen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>There is a new version: %1</source>
        <translation>Eine neue Version ist verfügbar: %1</translation>
    </message>
</context>
<context>
    <name>TVideoListAccessible</name>
    <message>
        <source>Video list</source>
        <translation>Videoliste</translation>
    </message>
</context>
<context>
    <name>TVideoListIntake</name>
    <message>
        <source>Adding %1 of %2</source>
        <translation>%1 von %2 wird hinzugefügt</translation>
    </message>
</context>
<context>
    <name>TVideoPartForm</name>
    <message>
        <source>Part of the video</source>
        <translation>Videoausschnitt</translation>
    </message>
    <message>
        <source>From</source>
        <comment>the start of the part</comment>
        <translation>Von</translation>
    </message>
    <message>
        <source>end</source>
        <comment>placeholder of the end of the part: the end of the video</comment>
        <translation>Ende</translation>
    </message>
    <message>
        <source>To</source>
        <comment>the end of the part</comment>
        <translation>Bis</translation>
    </message>
    <message>
        <source>h:mm:ss or m:ss</source>
        <comment>hours, minutes and seconds; the field reads digits and colons only</comment>
        <translation>h:mm:ss oder m:ss</translation>
    </message>
    <message>
        <source>Cut exactly</source>
        <translation>Exakt schneiden</translation>
    </message>
    <message>
        <source>Cut at exactly these times: the pictures around the cuts are encoded anew, which takes longer. Otherwise the part starts at the key frame before.</source>
        <translation>Genau an diesen Zeitpunkten schneiden: Die Bilder um die Schnitte werden neu kodiert, was länger dauert. Andernfalls beginnt der Ausschnitt am vorhergehenden Schlüsselbild.</translation>
    </message>
    <message>
        <source>Whole video</source>
        <translation>Ganzes Video</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>From:</source>
        <comment>the start of the part</comment>
        <translation>Von:</translation>
    </message>
    <message>
        <source>To:</source>
        <comment>the end of the part</comment>
        <translation>Bis:</translation>
    </message>
    <message>
        <source>The video is %1 long.</source>
        <translation>Das Video ist %1 lang.</translation>
    </message>
    <message>
        <source>The video&apos;s length is not known.</source>
        <translation>Die Länge des Videos ist unbekannt.</translation>
    </message>
</context>
<context>
    <name>TVideoRow</name>
    <message>
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>Download failed.</source>
        <translation>Download fehlgeschlagen.</translation>
    </message>
    <message>
        <source>Stopped by user</source>
        <translation>Vom Benutzer angehalten</translation>
    </message>
    <message>
        <source>Copying temp file, please wait...</source>
        <translation>Temporäre Datei wird kopiert, bitte warten...</translation>
    </message>
    <message>
        <source>Download failed. The file could not be moved to the output folder.</source>
        <translation>Download fehlgeschlagen. Die Datei konnte nicht in den Ausgabeordner verschoben werden.</translation>
    </message>
    <message>
        <source>SponsorBlock was not applied.</source>
        <translation>SponsorBlock wurde nicht angewendet.</translation>
    </message>
    <message>
        <source>The SponsorBlock service could not be reached, so the video was downloaded without it.</source>
        <translation>Der Dienst SponsorBlock war nicht erreichbar, daher wurde das Video ohne ihn heruntergeladen.</translation>
    </message>
    <message>
        <source>formats may be missing: see Settings → JavaScript runtime</source>
        <translation>möglicherweise fehlen Formate: siehe Einstellungen → JavaScript-Laufzeitumgebung</translation>
    </message>
    <message>
        <source>Idle</source>
        <translation>Bereit</translation>
    </message>
    <message>
        <source>Skipped</source>
        <translation>Übersprungen</translation>
    </message>
    <message>
        <source>Interrupted</source>
        <translation>Unterbrochen</translation>
    </message>
    <message>
        <source>Select video or audio format to download</source>
        <translation>Video- oder Audioformat zum Herunterladen wählen</translation>
    </message>
    <message>
        <source>Select subtitle language to download and mux</source>
        <translation>Untertitelsprache zum Herunterladen und Einbetten wählen</translation>
    </message>
    <message>
        <source>Select the format to encode downloaded video or audio</source>
        <translation>Zielformat für das heruntergeladene Video oder Audio wählen</translation>
    </message>
    <message>
        <source>Download only a part of the video (F5)</source>
        <translation>Nur einen Ausschnitt des Videos herunterladen (F5)</translation>
    </message>
    <message>
        <source>youtube-dl cannot download a part of a video: choose yt-dlp under Settings → Downloads.</source>
        <translation>youtube-dl kann keinen Ausschnitt eines Videos herunterladen: Wählen Sie yt-dlp unter Einstellungen → Downloads.</translation>
    </message>
    <message>
        <source>Download this video</source>
        <translation>Dieses Video herunterladen</translation>
    </message>
    <message>
        <source>Stop downloading this video</source>
        <translation>Download dieses Videos anhalten</translation>
    </message>
    <message>
        <source>Remove this video from list</source>
        <translation>Dieses Video aus der Liste entfernen</translation>
    </message>
    <message>
        <source>Downloaded before</source>
        <translation>Bereits heruntergeladen</translation>
    </message>
    <message>
        <source>A single quote is not closed.</source>
        <translation>Ein einfaches Anführungszeichen ist nicht geschlossen.</translation>
    </message>
    <message>
        <source>A double quote is not closed.</source>
        <translation>Ein doppeltes Anführungszeichen ist nicht geschlossen.</translation>
    </message>
    <message>
        <source>The line ends in a backslash.</source>
        <translation>Die Zeile endet mit einem umgekehrten Schrägstrich.</translation>
    </message>
    <message>
        <source>The engine option %1 cannot be used here: %2.</source>
        <translation>Die Option %1 des Download-Programms kann hier nicht verwendet werden: %2.</translation>
    </message>
    <message>
        <source>the program sets it itself</source>
        <translation>das Programm setzt sie selbst</translation>
    </message>
    <message>
        <source>choose the cookies file under Settings → Cookies</source>
        <translation>wählen Sie die Cookie-Datei unter Einstellungen → Cookies</translation>
    </message>
    <message>
        <source>the program reads what the engine prints</source>
        <translation>das Programm liest die Ausgabe des Download-Programms</translation>
    </message>
    <message>
        <source>the engine would not download with it</source>
        <translation>das Download-Programm würde damit nicht herunterladen</translation>
    </message>
    <message>
        <source>it changes or removes the file the program waits for</source>
        <translation>sie verändert oder entfernt die Datei, die das Programm erwartet</translation>
    </message>
    <message>
        <source>it runs other programs or loads code</source>
        <translation>sie führt andere Programme aus oder lädt Code</translation>
    </message>
    <message>
        <source>the engine would take the words after it for links</source>
        <translation>das Download-Programm würde die nachfolgenden Wörter für Links halten</translation>
    </message>
    <message>
        <source>The video&apos;s preview picture could not be fetched, so the file has none.</source>
        <translation>Das Vorschaubild des Videos konnte nicht abgerufen werden, daher enthält die Datei keines.</translation>
    </message>
    <message>
        <source>The file has no chapters, so it was not cut.</source>
        <translation>Die Datei hat keine Kapitel, daher wurde sie nicht aufgeteilt.</translation>
    </message>
    <message>
        <source>No chapter lies within the part of the video, so it was not cut.</source>
        <translation>Kein Kapitel liegt innerhalb des Videoausschnitts, daher wurde die Datei nicht aufgeteilt.</translation>
    </message>
    <message>
        <source>Putting the preview picture into the file</source>
        <translation>Vorschaubild wird in die Datei eingebettet</translation>
    </message>
    <message>
        <source>Reading the chapters</source>
        <translation>Kapitel werden gelesen</translation>
    </message>
    <message>
        <source>Putting the part&apos;s chapters into the file</source>
        <translation>Kapitel des Ausschnitts werden in die Datei eingebettet</translation>
    </message>
    <message>
        <source>Cutting out chapter %1 of %2</source>
        <translation>Kapitel %1 von %2 wird ausgeschnitten</translation>
    </message>
    <message>
        <source>Downloading audio [%1/%2]</source>
        <translation>Audio wird heruntergeladen [%1/%2]</translation>
    </message>
    <message>
        <source>Downloading video [%1/%2]</source>
        <translation>Video wird heruntergeladen [%1/%2]</translation>
    </message>
    <message>
        <source>Downloading [%1/%2]</source>
        <translation>Wird heruntergeladen [%1/%2]</translation>
    </message>
    <message>
        <source>Muxing [%1/%2]</source>
        <translation>Spuren werden zusammengeführt [%1/%2]</translation>
    </message>
    <message>
        <source>Converting [%1/%2]</source>
        <translation>Wird umgewandelt [%1/%2]</translation>
    </message>
    <message>
        <source>Part of the video: %1</source>
        <translation>Videoausschnitt: %1</translation>
    </message>
    <message>
        <source>Part of the video: %1, cut exactly</source>
        <translation>Videoausschnitt: %1, exakt geschnitten</translation>
    </message>
    <message>
        <source>SponsorBlock cuts out: %1</source>
        <translation>SponsorBlock schneidet heraus: %1</translation>
    </message>
    <message>
        <source>One file per chapter</source>
        <translation>Eine Datei pro Kapitel</translation>
    </message>
    <message>
        <source>youtube-dl cannot add these: %1.</source>
        <translation>youtube-dl kann Folgendes nicht einfügen: %1.</translation>
    </message>
    <message>
        <source>A %1 file takes no picture.</source>
        <translation>Eine %1-Datei kann kein Bild aufnehmen.</translation>
    </message>
    <message>
        <source>Extra engine options of the preset &quot;%1&quot;: %2</source>
        <translation>Zusatzoptionen für das Download-Programm in der Vorlage &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Extra engine options (Settings → Downloads): %1</source>
        <translation>Zusatzoptionen für das Download-Programm (Einstellungen → Downloads): %1</translation>
    </message>
    <message>
        <source>Done.</source>
        <translation>Fertig.</translation>
    </message>
    <message numerus="yes">
        <source>No progress for %n minute(s).</source>
        <translation>
            <numerusform>Seit %n Minute kein Fortschritt.</numerusform>
            <numerusform>Seit %n Minuten kein Fortschritt.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>No progress for %n second(s).</source>
        <translation>
            <numerusform>Seit %n Sekunde kein Fortschritt.</numerusform>
            <numerusform>Seit %n Sekunden kein Fortschritt.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Done: %n chapter file(s) in %1.</source>
        <translation>
            <numerusform>Fertig: %n Kapiteldatei in %1.</numerusform>
            <numerusform>Fertig: %n Kapiteldateien in %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n chapter file(s) could not be moved to the output folder and were kept in %1.</source>
        <translation>
            <numerusform>%n Kapiteldatei konnte nicht in den Ausgabeordner verschoben werden und wurde in %1 aufbewahrt.</numerusform>
            <numerusform>%n Kapiteldateien konnten nicht in den Ausgabeordner verschoben werden und wurden in %1 aufbewahrt.</numerusform>
        </translation>
    </message>
    <message>
        <source>It was kept as &quot;%1&quot;.</source>
        <translation>Die Datei wurde als &quot;%1&quot; aufbewahrt.</translation>
    </message>
    <message numerus="yes">
        <source>Its %n chapter file(s) were kept in %1.</source>
        <translation>
            <numerusform>Die %n zugehörige Kapiteldatei wurde in %1 aufbewahrt.</numerusform>
            <numerusform>Die %n zugehörigen Kapiteldateien wurden in %1 aufbewahrt.</numerusform>
        </translation>
    </message>
    <message>
        <source>Cannot read the cookies file &quot;%1&quot;. %2</source>
        <translation>Die Cookie-Datei &quot;%1&quot; kann nicht gelesen werden. %2</translation>
    </message>
    <message>
        <source>It is larger than 64 MB.</source>
        <translation>Die Datei ist größer als 64 MB.</translation>
    </message>
    <message>
        <source>Cannot create the engine&apos;s file &quot;%1&quot;. %2</source>
        <translation>Die Datei &quot;%1&quot; für das Download-Programm kann nicht erstellt werden. %2</translation>
    </message>
    <message>
        <source>Cannot write the engine&apos;s file &quot;%1&quot;. %2</source>
        <translation>Die Datei &quot;%1&quot; für das Download-Programm kann nicht geschrieben werden. %2</translation>
    </message>
    <message>
        <source>The site wants you signed in: choose your browser under Settings → Cookies (and sign in there).</source>
        <translation>Die Website verlangt eine Anmeldung: Wählen Sie Ihren Browser unter Einstellungen → Cookies (und melden Sie sich dort an).</translation>
    </message>
    <message>
        <source>This format is not offered for this video: choose another one.</source>
        <translation>Dieses Format wird für dieses Video nicht angeboten: Wählen Sie ein anderes.</translation>
    </message>
    <message>
        <source>A JavaScript runtime may be missing: see Settings.</source>
        <translation>Möglicherweise fehlt eine JavaScript-Laufzeitumgebung: siehe Einstellungen.</translation>
    </message>
    <message>
        <source>This video is private.</source>
        <translation>Dieses Video ist privat.</translation>
    </message>
    <message>
        <source>This video is unavailable or has been removed.</source>
        <translation>Dieses Video ist nicht verfügbar oder wurde entfernt.</translation>
    </message>
    <message>
        <source>This video is not available in your country: a proxy in Settings may help.</source>
        <translation>Dieses Video ist in Ihrem Land nicht verfügbar: Ein Proxy in den Einstellungen kann helfen.</translation>
    </message>
    <message>
        <source>The download engine does not know this link.</source>
        <translation>Das Download-Programm kennt diesen Link nicht.</translation>
    </message>
    <message>
        <source>The site is limiting you: wait a while, turn on the pause under Settings, or use cookies.</source>
        <translation>Die Website begrenzt Ihre Anfragen: Warten Sie eine Weile, schalten Sie die Pause unter Einstellungen ein, oder verwenden Sie Cookies.</translation>
    </message>
    <message>
        <source>The download engine may be out of date: Help → Update download engine.</source>
        <translation>Das Download-Programm ist möglicherweise veraltet: Hilfe → Download-Programm aktualisieren.</translation>
    </message>
    <message>
        <source>Whole video</source>
        <translation>Ganzes Video</translation>
    </message>
    <message>
        <source>it takes no value</source>
        <translation>sie nimmt keinen Wert an</translation>
    </message>
    <message>
        <source>its value must be a number, such as 5M, 3 or 1.5</source>
        <translation>ihr Wert muss eine Zahl sein, etwa 5M, 3 oder 1.5</translation>
    </message>
    <message>
        <source>its value must be one line of text</source>
        <translation>ihr Wert muss eine einzelne Textzeile sein</translation>
    </message>
    <message>
        <source>its value must name an extractor whose arguments the program passes on</source>
        <translation>ihr Wert muss einen Extraktor nennen, dessen Argumente das Programm weitergibt</translation>
    </message>
    <message>
        <source>its value is not one the engine takes for it</source>
        <translation>ihr Wert ist keiner, den das Download-Programm für sie annimmt</translation>
    </message>
    <message>
        <source>it is not among the options passed on to the engine</source>
        <translation>sie gehört nicht zu den Optionen, die an das Download-Programm weitergegeben werden</translation>
    </message>
    <message>
        <source>write the option&apos;s whole name</source>
        <translation>schreiben Sie den vollständigen Namen der Option</translation>
    </message>
    <message>
        <source>the engine would take it for a link</source>
        <translation>das Download-Programm würde sie für einen Link halten</translation>
    </message>
    <message>
        <source>the engine in use does not know it</source>
        <translation>das verwendete Download-Programm kennt sie nicht</translation>
    </message>
    <message>
        <source>it needs a value</source>
        <translation>sie braucht einen Wert</translation>
    </message>
    <message>
        <source>The site wants you to confirm you are not a bot: use cookies from a browser in which you are signed in (Settings → Cookies), or wait and try again.</source>
        <translation>Die Website möchte bestätigt haben, dass Sie kein Bot sind: Verwenden Sie Cookies aus einem Browser, in dem Sie angemeldet sind (Einstellungen → Cookies), oder warten Sie und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>The site no longer takes the cookies it was given: sign in again in your browser and choose it under Settings → Cookies.</source>
        <translation>Die Website nimmt die übergebenen Cookies nicht mehr an: Melden Sie sich in Ihrem Browser erneut an und wählen Sie ihn unter Einstellungen → Cookies.</translation>
    </message>
    <message>
        <source>The site offered only images for this video: update the download engine, or use cookies from a browser (Settings → Cookies).</source>
        <translation>Die Website hat für dieses Video nur Bilder angeboten: Aktualisieren Sie das Download-Programm oder verwenden Sie Cookies aus einem Browser (Einstellungen → Cookies).</translation>
    </message>
</context>
<context>
    <name>TVideoRowLayout</name>
    <message>
        <source>Preview</source>
        <comment>a video row&apos;s picture</comment>
        <translation>Vorschau</translation>
    </message>
    <message>
        <source>Title</source>
        <comment>a video row&apos;s title</comment>
        <translation>Titel</translation>
    </message>
    <message>
        <source>Format</source>
        <comment>a video row&apos;s chooser of the format</comment>
        <translation>Format</translation>
    </message>
    <message>
        <source>Part</source>
        <comment>a video row&apos;s chooser of the part of the video</comment>
        <translation>Ausschnitt</translation>
    </message>
    <message>
        <source>Subtitle</source>
        <comment>a video row&apos;s chooser of the subtitle</comment>
        <translation>Untertitel</translation>
    </message>
    <message>
        <source>Conversion</source>
        <comment>a video row&apos;s chooser of the conversion</comment>
        <translation>Umwandlung</translation>
    </message>
    <message>
        <source>State</source>
        <comment>a video row&apos;s state picture</comment>
        <translation>Status</translation>
    </message>
    <message>
        <source>State text</source>
        <comment>a video row&apos;s state text</comment>
        <translation>Statustext</translation>
    </message>
    <message>
        <source>Progress</source>
        <comment>a video row&apos;s progress bar</comment>
        <translation>Fortschritt</translation>
    </message>
    <message>
        <source>Download</source>
        <comment>a video row&apos;s button</comment>
        <translation>Herunterladen</translation>
    </message>
    <message>
        <source>Stop</source>
        <comment>a video row&apos;s button</comment>
        <translation>Anhalten</translation>
    </message>
    <message>
        <source>Delete</source>
        <comment>a video row&apos;s button</comment>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Preset</source>
        <comment>a video row&apos;s chooser of the preset</comment>
        <translation>Vorlage</translation>
    </message>
</context>
<context>
    <name>TVideoRowMenu</name>
    <message>
        <source>Part of the video...</source>
        <translation>Videoausschnitt...</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>Ordner öffnen</translation>
    </message>
    <message>
        <source>Copy Link</source>
        <translation>Link kopieren</translation>
    </message>
    <message>
        <source>Preset...</source>
        <translation>Vorlage...</translation>
    </message>
    <message>
        <source>Show the command</source>
        <translation>Befehl anzeigen</translation>
    </message>
    <message>
        <source>Update the engine</source>
        <translation>Download-Programm aktualisieren</translation>
    </message>
    <message>
        <source>Use cookies from a browser…</source>
        <translation>Cookies aus einem Browser verwenden…</translation>
    </message>
</context>
<context>
    <name>TVideoUIItem</name>
    <message>
        <source>Are you sure you want to stop this download?</source>
        <translation>Möchten Sie diesen Download wirklich anhalten?</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this?</source>
        <translation>Möchten Sie dieses Video wirklich löschen?</translation>
    </message>
    <message>
        <source>The command cannot be made: %1</source>
        <translation>Der Befehl kann nicht erstellt werden: %1</translation>
    </message>
    <message>
        <source>The command of &quot;%1&quot;</source>
        <translation>Der Befehl für &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Download in a way named in Settings → Presets (F6)</source>
        <translation>Mit einer Vorlage aus Einstellungen → Vorlagen herunterladen (F6)</translation>
    </message>
    <message>
        <source>No preset</source>
        <translation>Keine Vorlage</translation>
    </message>
    <message>
        <source>%1 (changed)</source>
        <translation>%1 (geändert)</translation>
    </message>
</context>
</TS>
