<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="en">
<context>
    <name>FormatFileSize</name>
    <message>
        <source>%1 Byte</source>
        <comment>a size below a kilobyte</comment>
        <translation>%1 bytes</translation>
    </message>
</context>
<context>
    <name>TAboutForm</name>
    <message>
        <source>About</source>
        <comment>the window that tells of the program</comment>
        <translation>Sobre</translation>
    </message>
    <message>
        <source>Homepage</source>
        <translation>Página inicial</translation>
    </message>
    <message>
        <source>Licence</source>
        <translation>Licença</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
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

Você pode usar o %1 gratuitamente.

Você pode repassar o instalador não modificado do %1 a outras pessoas gratuitamente, completo e junto com estes termos. Vendê-lo, distribuí-lo junto com outro software ou repassar uma cópia modificada exige o consentimento por escrito de %3.

Você é responsável pelo que baixa com o %1 e por respeitar os termos dos sites de onde baixa e os direitos dos autores do que baixa.

O %1 é fornecido &quot;no estado em que se encontra&quot;, sem garantia de qualquer tipo, expressa ou implícita, incluindo, mas não se limitando às garantias de comercialização, adequação a um fim específico e não violação. Em nenhum caso %3 será responsável por qualquer reclamação, danos ou outra responsabilidade decorrente do programa ou de seu uso.</translation>
    </message>
</context>
<context>
    <name>TApplication</name>
    <message>
        <source>Unknown error.</source>
        <translation>Erro desconhecido.</translation>
    </message>
</context>
<context>
    <name>TBatchAddForm</name>
    <message>
        <source>Add Video Links in Batch</source>
        <translation>Adicionar links de vídeo em lote</translation>
    </message>
    <message>
        <source>Please enter links below, one link per line.</source>
        <translation>Digite os links abaixo, um link por linha.</translation>
    </message>
    <message>
        <source>Links</source>
        <translation>Links</translation>
    </message>
    <message>
        <source>Add</source>
        <comment>add the links typed</comment>
        <translation>Adicionar</translation>
    </message>
    <message>
        <source>Please add links first.</source>
        <translation>Adicione links primeiro.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erro</translation>
    </message>
</context>
<context>
    <name>TClipboardWatch</name>
    <message>
        <source>The clipboard holds more than %1 MB of text; it was not read for links.</source>
        <translation>A área de transferência contém mais de %1 MB de texto; ela não foi lida em busca de links.</translation>
    </message>
    <message numerus="yes">
        <source>The clipboard holds more than %n links; they were not added.</source>
        <translation>
            <numerusform>A área de transferência contém mais de %n link; eles não foram adicionados.</numerusform>
            <numerusform>A área de transferência contém mais de %n links; eles não foram adicionados.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TCommandExplanation</name>
    <message>
        <source>Defaults and settings</source>
        <translation>Padrões e configurações</translation>
    </message>
    <message>
        <source>Preset</source>
        <translation>Predefinição</translation>
    </message>
    <message>
        <source>Preset &quot;%1&quot;</source>
        <translation>Predefinição &quot;%1&quot;</translation>
    </message>
    <message>
        <source>This row</source>
        <translation>Esta linha</translation>
    </message>
    <message>
        <source>Extra options (Settings → Downloads)</source>
        <translation>Opções extras (Configurações → Downloads)</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Formato</translation>
    </message>
    <message>
        <source>Subtitles</source>
        <translation>Legendas</translation>
    </message>
    <message>
        <source>Conversion</source>
        <translation>Conversão</translation>
    </message>
    <message>
        <source>Part of the video</source>
        <translation>Trecho do vídeo</translation>
    </message>
    <message>
        <source>Tags</source>
        <translation>Metadados</translation>
    </message>
    <message>
        <source>Chapters</source>
        <translation>Capítulos</translation>
    </message>
    <message>
        <source>Cover picture</source>
        <translation>Imagem de capa</translation>
    </message>
    <message>
        <source>SponsorBlock</source>
        <translation>SponsorBlock</translation>
    </message>
    <message>
        <source>Output folder</source>
        <translation>Pasta de saída</translation>
    </message>
    <message>
        <source>Speed limit</source>
        <translation>Limite de velocidade</translation>
    </message>
    <message>
        <source>Go on after errors</source>
        <translation>Continuar após erros</translation>
    </message>
    <message>
        <source>Engine options</source>
        <translation>Opções do mecanismo</translation>
    </message>
    <message>
        <source>%1 · %2: %3</source>
        <translation>%1 · %2: %3</translation>
    </message>
    <message>
        <source>Set twice: %1 of %2 (&quot;%3&quot;) is left out; %4 sets it (&quot;%5&quot;).</source>
        <translation>Definido duas vezes: %1 de %2 (&quot;%3&quot;) fica de fora; %4 o define (&quot;%5&quot;).</translation>
    </message>
    <message>
        <source>Set twice: %1 by %2 (&quot;%3&quot;) and by %4 (&quot;%5&quot;); the engine follows the latter.</source>
        <translation>Definido duas vezes: %1 por %2 (&quot;%3&quot;) e por %4 (&quot;%5&quot;); o mecanismo segue o último.</translation>
    </message>
</context>
<context>
    <name>TCommandLineGenerator</name>
    <message>
        <source>off</source>
        <translation>desativado</translation>
    </message>
    <message>
        <source>none</source>
        <translation>nenhum</translation>
    </message>
    <message>
        <source>none: youtube-dl cannot add them</source>
        <translation>nenhum: o youtube-dl não consegue adicioná-los</translation>
    </message>
    <message>
        <source>none: youtube-dl cannot ask it</source>
        <translation>nenhum: o youtube-dl não consegue consultá-lo</translation>
    </message>
</context>
<context>
    <name>TCommandViewForm</name>
    <message>
        <source>Command</source>
        <translation>Comando</translation>
    </message>
</context>
<context>
    <name>TDesktopNotifications</name>
    <message>
        <source>Show</source>
        <comment>the action of a notification: show the row</comment>
        <translation>Mostrar</translation>
    </message>
</context>
<context>
    <name>TDownloadNotifier</name>
    <message>
        <source>Batch finished: %1 done, %2 failed</source>
        <translation>Lote concluído: %1 concluídos, %2 com falha</translation>
    </message>
    <message numerus="yes">
        <source>%n skipped</source>
        <translation>
            <numerusform>%n ignorado</numerusform>
            <numerusform>%n ignorados</numerusform>
        </translation>
    </message>
    <message>
        <source>Downloaded: %1</source>
        <translation>Baixado: %1</translation>
    </message>
    <message>
        <source>Download failed: %1 — %2</source>
        <translation>Falha no download: %1 — %2</translation>
    </message>
</context>
<context>
    <name>TEncodingSelectionForm</name>
    <message>
        <source>Encoding Format Selection</source>
        <translation>Seleção do formato de conversão</translation>
    </message>
    <message>
        <source>Convert to:</source>
        <translation>Converter para:</translation>
    </message>
</context>
<context>
    <name>TEncodingTemplate</name>
    <message>
        <source>Do not convert</source>
        <translation>Não converter</translation>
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
        <translation>%1: mais antigo do que as versões atuais do mecanismo suportam</translation>
    </message>
    <message>
        <source>Download engine</source>
        <translation>Mecanismo de download</translation>
    </message>
    <message>
        <source>%1 at %2 did not say what it is: %3</source>
        <translation>%1 em %2 não disse o que é: %3</translation>
    </message>
    <message>
        <source>released on %1, more than half a year ago: the sites have changed since</source>
        <translation>lançado em %1, há mais de meio ano: os sites mudaram desde então</translation>
    </message>
    <message>
        <source>released on %1, more than two months ago: an update may help</source>
        <translation>lançado em %1, há mais de dois meses: uma atualização pode ajudar</translation>
    </message>
    <message>
        <source>JavaScript runtime</source>
        <translation>Ambiente de execução JavaScript</translation>
    </message>
    <message>
        <source>this engine release names none: update it</source>
        <translation>esta versão do mecanismo não informa nenhum: atualize-o</translation>
    </message>
    <message>
        <source>none found: some sites&apos; formats go missing without one</source>
        <translation>nenhum encontrado: sem um, faltam formatos de alguns sites</translation>
    </message>
    <message>
        <source>%1: too old for the engine</source>
        <translation>%1: antigo demais para o mecanismo</translation>
    </message>
    <message>
        <source>Challenge solver</source>
        <translation>Resolução de desafios</translation>
    </message>
    <message>
        <source>not installed with this engine</source>
        <translation>não instalado com este mecanismo</translation>
    </message>
    <message>
        <source>Impersonation</source>
        <translation>Imitação de navegador</translation>
    </message>
    <message>
        <source>available</source>
        <translation>disponível</translation>
    </message>
    <message>
        <source>unavailable: sites that check the browser may refuse the engine</source>
        <translation>indisponível: sites que verificam o navegador podem recusar o mecanismo</translation>
    </message>
    <message>
        <source>Proof-of-origin tokens</source>
        <translation>Tokens de prova de origem</translation>
    </message>
    <message>
        <source>no provider (few sites ask for one)</source>
        <translation>nenhum provedor (poucos sites pedem um)</translation>
    </message>
    <message>
        <source>not found: video and audio that come apart cannot be joined</source>
        <translation>não encontrado: vídeo e áudio que vêm separados não podem ser unidos</translation>
    </message>
    <message>
        <source>Output folder</source>
        <translation>Pasta de saída</translation>
    </message>
    <message>
        <source>%1 cannot be written: choose another under Settings</source>
        <translation>Não é possível gravar em %1: escolha outra em Configurações</translation>
    </message>
    <message>
        <source>%1, %2 free</source>
        <translation>%1, %2 livres</translation>
    </message>
    <message>
        <source>Cookies</source>
        <translation>Cookies</translation>
    </message>
    <message>
        <source>from the browser %1</source>
        <translation>do navegador %1</translation>
    </message>
    <message>
        <source>none chosen (sites that want you signed in will refuse)</source>
        <translation>nenhum escolhido (sites que exigem login recusarão)</translation>
    </message>
    <message>
        <source>%1 cannot be read</source>
        <translation>Não é possível ler %1</translation>
    </message>
    <message>
        <source>%1: %2 cookies, %3 of them expired</source>
        <translation>%1: %2 cookies, %3 deles expirados</translation>
    </message>
    <message>
        <source>Test with this link</source>
        <translation>Teste com este link</translation>
    </message>
    <message>
        <source>the engine reads it: &quot;%1&quot;, %2 formats; a download would start</source>
        <translation>o mecanismo o lê: “%1”, %2 formatos; um download começaria</translation>
    </message>
    <message>
        <source>Runtimes found</source>
        <translation>Ambientes de execução encontrados</translation>
    </message>
    <message>
        <source>handed to the engine: %1; on this computer: %2</source>
        <translation>entregue ao mecanismo: %1; neste computador: %2</translation>
    </message>
    <message>
        <source>none</source>
        <translation>nenhum</translation>
    </message>
    <message>
        <source>Proxy</source>
        <translation>Proxy</translation>
    </message>
    <message>
        <source>%1 answers</source>
        <translation>%1 responde</translation>
    </message>
    <message>
        <source>%1 cannot be reached: %2</source>
        <translation>não foi possível alcançar %1: %2</translation>
    </message>
    <message>
        <source>%1 for %2, %3 of them expired</source>
        <translation>%1 para %2, %3 deles expirados</translation>
    </message>
</context>
<context>
    <name>TEngineHealthForm</name>
    <message>
        <source>Good</source>
        <translation>Bom</translation>
    </message>
    <message>
        <source>Worth a look</source>
        <translation>Vale a pena verificar</translation>
    </message>
    <message>
        <source>Problem</source>
        <translation>Problema</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Atualizar</translation>
    </message>
    <message>
        <source>Switch to nightly</source>
        <translation>Mudar para nightly</translation>
    </message>
    <message>
        <source>Install deno</source>
        <translation>Instalar deno</translation>
    </message>
    <message>
        <source>Cookies…</source>
        <translation>Cookies…</translation>
    </message>
    <message>
        <source>Engine health</source>
        <translation>Saúde do mecanismo</translation>
    </message>
    <message>
        <source>Copy report</source>
        <translation>Copiar relatório</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Testing...</source>
        <translation>Testando...</translation>
    </message>
    <message>
        <source>Test with this &amp;link:</source>
        <translation>Testar com este &amp;link:</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Testar</translation>
    </message>
</context>
<context>
    <name>TEngineInUse</name>
    <message>
        <source>Question</source>
        <translation>Pergunta</translation>
    </message>
    <message>
        <source>%1 needs a JavaScript runtime for some sites. Install deno now?</source>
        <translation>O %1 precisa de um ambiente de execução JavaScript para alguns sites. Instalar o deno agora?</translation>
    </message>
</context>
<context>
    <name>TFeedbackForm</name>
    <message>
        <source>Sending...</source>
        <translation>Enviando...</translation>
    </message>
    <message>
        <source>Feedback</source>
        <translation>Comentários</translation>
    </message>
    <message>
        <source>Your email:</source>
        <translation>Seu e-mail:</translation>
    </message>
    <message>
        <source>Your message:</source>
        <translation>Sua mensagem:</translation>
    </message>
    <message>
        <source>Send the logs</source>
        <translation>Enviar os logs</translation>
    </message>
    <message>
        <source>Logs sent with your message</source>
        <translation>Logs enviados com sua mensagem</translation>
    </message>
    <message>
        <source>These files hold the links and titles of your videos and the names of your folders.</source>
        <translation>Estes arquivos contêm os links e títulos dos seus vídeos e os nomes das suas pastas.</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Enviar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>The logs could not be packed.</source>
        <translation>Não foi possível compactar os logs.</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <comment>a packed file&apos;s name and its size</comment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>No log files.</source>
        <translation>Nenhum arquivo de log.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erro</translation>
    </message>
    <message>
        <source>Please enter your email address.</source>
        <translation>Digite seu endereço de e-mail.</translation>
    </message>
    <message>
        <source>Please enter a valid email address.</source>
        <translation>Digite um endereço de e-mail válido.</translation>
    </message>
    <message>
        <source>Please enter your message.</source>
        <translation>Digite sua mensagem.</translation>
    </message>
    <message>
        <source>Thank you for your feedback!</source>
        <translation>Obrigado pelos seus comentários!</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Sucesso</translation>
    </message>
    <message>
        <source>There was a problem while sending your feedback. Please try again later.</source>
        <translation>Ocorreu um problema ao enviar seus comentários. Tente novamente mais tarde.</translation>
    </message>
</context>
<context>
    <name>TFileMoves</name>
    <message>
        <source>Finishing downloads...</source>
        <translation>Concluindo downloads...</translation>
    </message>
</context>
<context>
    <name>TFormatRule</name>
    <message>
        <source>Best audio</source>
        <translation>Melhor áudio</translation>
    </message>
    <message>
        <source>Best audio %1</source>
        <translation>Melhor áudio %1</translation>
    </message>
    <message>
        <source>Best video up to %1p</source>
        <translation>Melhor vídeo até %1p</translation>
    </message>
    <message>
        <source>Best video up to %1p %2</source>
        <translation>Melhor vídeo até %1p %2</translation>
    </message>
    <message>
        <source>Best video</source>
        <translation>Melhor vídeo</translation>
    </message>
    <message>
        <source>Best video %1</source>
        <translation>Melhor vídeo %1</translation>
    </message>
</context>
<context>
    <name>TFormatSelectionForm</name>
    <message>
        <source>Format Selection</source>
        <translation>Seleção de formato</translation>
    </message>
    <message>
        <source>Format:</source>
        <translation>Formato:</translation>
    </message>
</context>
<context>
    <name>TKeptList</name>
    <message>
        <source>The subscriptions kept in the same file could not be taken over: %1 They are still in &quot;%2&quot;.</source>
        <translation>Não foi possível assumir as assinaturas mantidas no mesmo arquivo: %1 Elas continuam em &quot;%2&quot;.</translation>
    </message>
</context>
<context>
    <name>TKeptRows</name>
    <message>
        <source>Error</source>
        <translation>Erro</translation>
    </message>
</context>
<context>
    <name>TLanguageNames</name>
    <message>
        <source>LANGUAGE_CODE</source>
        <comment>The code of the language of this translation as QLocale names it (de, fr, pt_BR): language names are shown and sorted in it</comment>
        <translation>pt_BR</translation>
    </message>
    <message>
        <source>No subtitles</source>
        <translation>Sem legendas</translation>
    </message>
</context>
<context>
    <name>TLogForm</name>
    <message>
        <source>Logs</source>
        <translation>Logs</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Save</source>
        <comment>save the logs to a file</comment>
        <translation>Salvar</translation>
    </message>
    <message>
        <source>Clear</source>
        <comment>empty the list of logs</comment>
        <translation>Limpar</translation>
    </message>
    <message>
        <source>Save Logs</source>
        <translation>Salvar logs</translation>
    </message>
    <message>
        <source>CSV Files (*.csv)</source>
        <comment>keep the pattern in brackets</comment>
        <translation>Arquivos CSV (*.csv)</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erro</translation>
    </message>
    <message>
        <source>Clear all logs?</source>
        <translation>Limpar todos os logs?</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirmar</translation>
    </message>
</context>
<context>
    <name>TLogListModel</name>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Mensagem</translation>
    </message>
</context>
<context>
    <name>TMainForm</name>
    <message numerus="yes">
        <source>%n of these videos were downloaded before. Leave them out?</source>
        <translation>
            <numerusform>%n destes vídeos já foi baixado antes. Deixá-lo de fora?</numerusform>
            <numerusform>%n destes vídeos já foram baixados antes. Deixá-los de fora?</numerusform>
        </translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Pergunta</translation>
    </message>
    <message>
        <source>Adding video from clipboard...</source>
        <translation>Adicionando vídeo da área de transferência...</translation>
    </message>
    <message>
        <source>Adding videos from clipboard...</source>
        <translation>Adicionando vídeos da área de transferência...</translation>
    </message>
    <message>
        <source>Added the link copied to the clipboard.</source>
        <translation>O link copiado para a área de transferência foi adicionado.</translation>
    </message>
    <message>
        <source>The link copied to the clipboard was not added.</source>
        <translation>O link copiado para a área de transferência não foi adicionado.</translation>
    </message>
    <message numerus="yes">
        <source>Added %1 of %n links copied to the clipboard.</source>
        <translation>
            <numerusform>Adicionados %1 de %n link copiado para a área de transferência.</numerusform>
            <numerusform>Adicionados %1 de %n links copiados para a área de transferência.</numerusform>
        </translation>
    </message>
    <message>
        <source> The log tells why.</source>
        <translation> O log informa o motivo.</translation>
    </message>
    <message numerus="yes">
        <source>Restoring %n videos…</source>
        <translation>
            <numerusform>Restaurando %n vídeo…</numerusform>
            <numerusform>Restaurando %n vídeos…</numerusform>
        </translation>
    </message>
    <message>
        <source>Please wait...</source>
        <translation>Aguarde...</translation>
    </message>
    <message>
        <source>Norvan Video Downloader Export Files (*.nvf)</source>
        <translation>Arquivos de exportação do Norvan Video Downloader (*.nvf)</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <source>Exporting</source>
        <translation>Exportando</translation>
    </message>
    <message>
        <source>Exported your video info to file. You can import it later.</source>
        <translation>As informações dos seus vídeos foram exportadas para o arquivo. Você pode importá-las depois.</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Sucesso</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erro</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importar</translation>
    </message>
    <message>
        <source>Importing</source>
        <translation>Importando</translation>
    </message>
    <message>
        <source>Importing %1 of %2</source>
        <translation>Importando %1 de %2</translation>
    </message>
    <message>
        <source>Export to text</source>
        <translation>Exportar para texto</translation>
    </message>
    <message>
        <source>Text Files (*.txt)</source>
        <translation>Arquivos de texto (*.txt)</translation>
    </message>
    <message>
        <source>Exporting links...</source>
        <translation>Exportando links...</translation>
    </message>
    <message>
        <source>Import from text</source>
        <translation>Importar de texto</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation>Arquivos de texto (*.txt)</translation>
    </message>
    <message>
        <source>Please add link some links first.</source>
        <translation>Adicione alguns links primeiro.</translation>
    </message>
    <message>
        <source>Unable to start batch download. Perhaps all items are already active.</source>
        <translation>Não foi possível iniciar o download em lote. Talvez todos os itens já estejam ativos.</translation>
    </message>
    <message>
        <source>Stop batch downloads?</source>
        <translation>Parar os downloads em lote?</translation>
    </message>
    <message>
        <source>Stop</source>
        <comment>the title of the question whether to stop the batch</comment>
        <translation>Parar</translation>
    </message>
    <message numerus="yes">
        <source>%n active download(s), Speed: %1/s</source>
        <translation>
            <numerusform>%n download ativo, velocidade: %1/s</numerusform>
            <numerusform>%n downloads ativos, velocidade: %1/s</numerusform>
        </translation>
    </message>
    <message>
        <source>Clear the list and remove all videos?</source>
        <translation>Limpar a lista e remover todos os vídeos?</translation>
    </message>
    <message>
        <source>Enter playlist / user link</source>
        <translation>Digite o link da playlist / do usuário</translation>
    </message>
    <message>
        <source>Adding playlist / user...</source>
        <translation>Adicionando playlist / usuário...</translation>
    </message>
    <message>
        <source>Extracting playlist info</source>
        <translation>Extraindo informações da playlist</translation>
    </message>
    <message numerus="yes">
        <source>Found %n videos</source>
        <translation>
            <numerusform>%n vídeo encontrado</numerusform>
            <numerusform>%n vídeos encontrados</numerusform>
        </translation>
    </message>
    <message>
        <source>Program found some links. Would you like to add them?</source>
        <translation>O programa encontrou alguns links. Deseja adicioná-los?</translation>
    </message>
    <message>
        <source>Add Links</source>
        <translation>Adicionar links</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this?</source>
        <translation>Tem certeza de que deseja excluir isto?</translation>
    </message>
    <message numerus="yes">
        <source>Are you sure you want to delete these %n videos?</source>
        <translation>
            <numerusform>Tem certeza de que deseja excluir este %n vídeo?</numerusform>
            <numerusform>Tem certeza de que deseja excluir estes %n vídeos?</numerusform>
        </translation>
    </message>
    <message>
        <source>Adding videos in batch...</source>
        <translation>Adicionando vídeos em lote...</translation>
    </message>
    <message>
        <source>Enter link here:</source>
        <translation>Digite o link aqui:</translation>
    </message>
    <message>
        <source>Enter video link</source>
        <translation>Digite o link do vídeo</translation>
    </message>
    <message>
        <source>Adding video...</source>
        <translation>Adicionando vídeo...</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirmar</translation>
    </message>
    <message>
        <source>Paste Link</source>
        <translation>Colar link</translation>
    </message>
    <message>
        <source>Paste Playlist</source>
        <translation>Colar playlist</translation>
    </message>
    <message>
        <source>Add Single Link</source>
        <translation>Adicionar link único</translation>
    </message>
    <message>
        <source>Add Playlist / User</source>
        <translation>Adicionar playlist / usuário</translation>
    </message>
    <message>
        <source>Add Links in Batch</source>
        <translation>Adicionar links em lote</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Sair</translation>
    </message>
    <message>
        <source>Clear List</source>
        <translation>Limpar lista</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Configurações</translation>
    </message>
    <message>
        <source>Logs</source>
        <translation>Logs</translation>
    </message>
    <message>
        <source>Output Folder</source>
        <translation>Pasta de saída</translation>
    </message>
    <message>
        <source>Donate</source>
        <translation>Doar</translation>
    </message>
    <message>
        <source>Update download engine</source>
        <translation>Atualizar mecanismo de download</translation>
    </message>
    <message>
        <source>Send feedback</source>
        <translation>Enviar comentários</translation>
    </message>
    <message>
        <source>Change log</source>
        <translation>Histórico de alterações</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Sobre</translation>
    </message>
    <message>
        <source>As Single Video</source>
        <translation>Como vídeo único</translation>
    </message>
    <message>
        <source>As Playlist</source>
        <translation>Como playlist</translation>
    </message>
    <message>
        <source>Add Link</source>
        <translation>Adicionar link</translation>
    </message>
    <message>
        <source>Download Folder</source>
        <translation>Pasta de downloads</translation>
    </message>
    <message>
        <source>Download All</source>
        <translation>Baixar tudo</translation>
    </message>
    <message>
        <source>Stop All</source>
        <translation>Parar tudo</translation>
    </message>
    <message>
        <source>Links</source>
        <translation>Links</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Adicionar</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ajuda</translation>
    </message>
    <message>
        <source>0 active downloads, Speed: N/A</source>
        <translation>0 downloads ativos, velocidade: N/D</translation>
    </message>
    <message>
        <source>Add playlist</source>
        <translation>Adicionar playlist</translation>
    </message>
    <message numerus="yes">
        <source>Download these %n videos with:</source>
        <translation>
            <numerusform>Baixar este %n vídeo com:</numerusform>
            <numerusform>Baixar estes %n vídeos com:</numerusform>
        </translation>
    </message>
    <message>
        <source>Subscribe...</source>
        <translation>Assinar...</translation>
    </message>
    <message>
        <source>Subscriptions...</source>
        <translation>Assinaturas...</translation>
    </message>
    <message>
        <source>Looking at the download engine...</source>
        <translation>Verificando o mecanismo de download...</translation>
    </message>
    <message>
        <source>Engine health</source>
        <translation>Saúde do mecanismo</translation>
    </message>
</context>
<context>
    <name>TPresetCheck</name>
    <message>
        <source>its id is not one the program gives.</source>
        <translation>o id não é um dos que o programa atribui.</translation>
    </message>
    <message>
        <source>its format is neither video nor audio.</source>
        <translation>o formato não é nem vídeo nem áudio.</translation>
    </message>
    <message>
        <source>its highest picture is no height.</source>
        <translation>a altura máxima da imagem não é uma altura válida.</translation>
    </message>
    <message>
        <source>its container is not one the program knows.</source>
        <translation>o contêiner não é um dos que o programa conhece.</translation>
    </message>
    <message numerus="yes">
        <source>it names more than %n subtitle languages.</source>
        <translation>
            <numerusform>ela indica mais de %n idioma de legenda.</numerusform>
            <numerusform>ela indica mais de %n idiomas de legenda.</numerusform>
        </translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no subtitle language.</source>
        <translation>&quot;%1&quot; não é um idioma de legenda.</translation>
    </message>
    <message>
        <source>its part of the video does not begin before it ends.</source>
        <translation>o trecho do vídeo não começa antes de terminar.</translation>
    </message>
    <message>
        <source>it names SponsorBlock categories the service does not know.</source>
        <translation>ela indica categorias do SponsorBlock que o serviço não conhece.</translation>
    </message>
    <message>
        <source>its output folder is not a whole path.</source>
        <translation>a pasta de saída não é um caminho completo.</translation>
    </message>
    <message numerus="yes">
        <source>its extra engine options are longer than %n characters.</source>
        <translation>
            <numerusform>as opções extras do mecanismo têm mais de %n caractere.</numerusform>
            <numerusform>as opções extras do mecanismo têm mais de %n caracteres.</numerusform>
        </translation>
    </message>
    <message>
        <source>A preset cannot be used: %1</source>
        <translation>Uma predefinição não pode ser usada: %1</translation>
    </message>
    <message>
        <source>The preset &quot;%1&quot; cannot be used: %2</source>
        <translation>A predefinição &quot;%1&quot; não pode ser usada: %2</translation>
    </message>
    <message>
        <source>its output folder is not a whole path without &quot;..&quot;</source>
        <translation>a pasta de saída não é um caminho completo sem &quot;..&quot;</translation>
    </message>
    <message>
        <source>its output folder lies on the network</source>
        <translation>a pasta de saída está na rede</translation>
    </message>
    <message>
        <source>its output folder is a folder of the system or a hidden one</source>
        <translation>a pasta de saída é uma pasta do sistema ou uma pasta oculta</translation>
    </message>
    <message>
        <source>its output folder is not one you can write to</source>
        <translation>você não pode gravar na pasta de saída</translation>
    </message>
</context>
<context>
    <name>TPresetList</name>
    <message>
        <source>Video (best)</source>
        <translation>Vídeo (melhor)</translation>
    </message>
    <message>
        <source>Audio only</source>
        <translation>Somente áudio</translation>
    </message>
    <message>
        <source>Video 720p with subtitles</source>
        <translation>Vídeo 720p com legendas</translation>
    </message>
    <message>
        <source>A preset needs a name.</source>
        <translation>Uma predefinição precisa de um nome.</translation>
    </message>
    <message numerus="yes">
        <source>The name of a preset is at most %n characters long.</source>
        <translation>
            <numerusform>O nome de uma predefinição tem no máximo %n caractere.</numerusform>
            <numerusform>O nome de uma predefinição tem no máximo %n caracteres.</numerusform>
        </translation>
    </message>
    <message>
        <source>The name of a preset holds no control characters.</source>
        <translation>O nome de uma predefinição não pode conter caracteres de controle.</translation>
    </message>
    <message>
        <source>A preset named &quot;%1&quot; exists already.</source>
        <translation>Já existe uma predefinição chamada &quot;%1&quot;.</translation>
    </message>
    <message numerus="yes">
        <source>There can be at most %n presets.</source>
        <translation>
            <numerusform>Pode haver no máximo %n predefinição.</numerusform>
            <numerusform>Pode haver no máximo %n predefinições.</numerusform>
        </translation>
    </message>
    <message>
        <source>The preset is gone.</source>
        <translation>A predefinição não existe mais.</translation>
    </message>
    <message>
        <source>%1 (copy)</source>
        <translation>%1 (cópia)</translation>
    </message>
    <message>
        <source>%1 (copy %2)</source>
        <translation>%1 (cópia %2)</translation>
    </message>
    <message>
        <source>The last preset cannot be deleted.</source>
        <translation>A última predefinição não pode ser excluída.</translation>
    </message>
</context>
<context>
    <name>TPresetSelectionForm</name>
    <message>
        <source>Preset Selection</source>
        <translation>Seleção de predefinição</translation>
    </message>
    <message>
        <source>Preset:</source>
        <translation>Predefinição:</translation>
    </message>
</context>
<context>
    <name>TPresetStore</name>
    <message>
        <source>It holds no preset.</source>
        <translation>Ele não contém nenhuma predefinição.</translation>
    </message>
    <message>
        <source>The presets (&quot;%1&quot;) could not be read: %2 The file was left as it is; until the next start the built-in presets serve and changes are not kept.</source>
        <translation>Não foi possível ler as predefinições (&quot;%1&quot;): %2 O arquivo foi deixado como está; até a próxima inicialização, as predefinições internas são usadas e as alterações não são mantidas.</translation>
    </message>
    <message>
        <source>The presets could not be read: %1 The file was set aside as &quot;%2&quot;. The built-in presets take its place.</source>
        <translation>Não foi possível ler as predefinições: %1 O arquivo foi guardado à parte como &quot;%2&quot;. As predefinições internas tomam o seu lugar.</translation>
    </message>
    <message>
        <source>The presets could not be read: %1 It could not be set aside as &quot;%2&quot;; until the next start the built-in presets serve and changes are not kept.</source>
        <translation>Não foi possível ler as predefinições: %1 Não foi possível guardar o arquivo à parte como &quot;%2&quot;; até a próxima inicialização, as predefinições internas são usadas e as alterações não são mantidas.</translation>
    </message>
    <message>
        <source>The presets are not kept in this run: &quot;%1&quot; could not be read and is not written over.</source>
        <translation>As predefinições não são mantidas nesta execução: não foi possível ler &quot;%1&quot;, e ele não será sobrescrito.</translation>
    </message>
    <message>
        <source>A preset must be the default.</source>
        <translation>Uma predefinição precisa ser a padrão.</translation>
    </message>
    <message>
        <source>The presets of &quot;%1&quot; cannot be imported: %2</source>
        <translation>Não é possível importar as predefinições de &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Preset &quot;%1&quot;:</source>
        <translation>Predefinição &quot;%1&quot;:</translation>
    </message>
    <message>
        <source>    Extra engine options: %1</source>
        <translation>    Opções extras do mecanismo: %1</translation>
    </message>
    <message>
        <source>    Output folder: %1</source>
        <translation>    Pasta de saída: %1</translation>
    </message>
    <message>
        <source>        Not taken: %1.</source>
        <translation>        Não aproveitada: %1.</translation>
    </message>
</context>
<context>
    <name>TPresetsFile</name>
    <message>
        <source>It is larger than %1 KB.</source>
        <translation>Ele tem mais de %1 KB.</translation>
    </message>
    <message>
        <source>It holds more values, or values nested deeper, than a presets file does.</source>
        <translation>Ele contém mais valores, ou valores aninhados mais profundamente, do que um arquivo de predefinições.</translation>
    </message>
    <message>
        <source>It is not a presets file: the text is not JSON.</source>
        <translation>Não é um arquivo de predefinições: o texto não é JSON.</translation>
    </message>
    <message>
        <source>It is not a presets file.</source>
        <translation>Não é um arquivo de predefinições.</translation>
    </message>
    <message>
        <source>It was written by a newer version of the program.</source>
        <translation>Ele foi gravado por uma versão mais nova do programa.</translation>
    </message>
    <message numerus="yes">
        <source>It holds more than %n presets.</source>
        <translation>
            <numerusform>Ele contém mais de %n predefinição.</numerusform>
            <numerusform>Ele contém mais de %n predefinições.</numerusform>
        </translation>
    </message>
    <message>
        <source>Preset %1 is not one the program writes.</source>
        <translation>A predefinição %1 não é uma das que o programa grava.</translation>
    </message>
    <message>
        <source>Two presets have the id &quot;%1&quot;.</source>
        <translation>Duas predefinições têm o id &quot;%1&quot;.</translation>
    </message>
</context>
<context>
    <name>TPresetsPage</name>
    <message>
        <source>Presets</source>
        <translation>Predefinições</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Adicionar</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Duplicar</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Excluir</translation>
    </message>
    <message>
        <source>Make default</source>
        <translation>Tornar padrão</translation>
    </message>
    <message>
        <source>Export...</source>
        <translation>Exportar...</translation>
    </message>
    <message>
        <source>Import...</source>
        <translation>Importar...</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Formato</translation>
    </message>
    <message>
        <source>First in the preferred order</source>
        <translation>Primeiro da ordem preferida</translation>
    </message>
    <message>
        <source>Best video</source>
        <translation>Melhor vídeo</translation>
    </message>
    <message>
        <source>Best audio</source>
        <translation>Melhor áudio</translation>
    </message>
    <message>
        <source>Up to (lines)</source>
        <translation>Até (linhas)</translation>
    </message>
    <message>
        <source>Any</source>
        <translation>Qualquer</translation>
    </message>
    <message>
        <source>Container</source>
        <translation>Contêiner</translation>
    </message>
    <message>
        <source>No subtitles</source>
        <translation>Sem legendas</translation>
    </message>
    <message>
        <source>Subtitle languages</source>
        <translation>Idiomas das legendas</translation>
    </message>
    <message>
        <source>as in the settings, or e.g. en, de</source>
        <translation>como nas configurações, ou p. ex. en, de</translation>
    </message>
    <message>
        <source>Output folder</source>
        <translation>Pasta de saída</translation>
    </message>
    <message>
        <source>as in the settings</source>
        <translation>como nas configurações</translation>
    </message>
    <message>
        <source>Extra engine options</source>
        <translation>Opções extras do mecanismo</translation>
    </message>
    <message>
        <source>Save preset</source>
        <translation>Salvar predefinição</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nome:</translation>
    </message>
    <message>
        <source>Format:</source>
        <translation>Formato:</translation>
    </message>
    <message>
        <source>Up to (lines):</source>
        <translation>Até (linhas):</translation>
    </message>
    <message>
        <source>Container:</source>
        <translation>Contêiner:</translation>
    </message>
    <message>
        <source>Subtitles:</source>
        <translation>Legendas:</translation>
    </message>
    <message>
        <source>Languages:</source>
        <translation>Idiomas:</translation>
    </message>
    <message>
        <source>Output folder:</source>
        <translation>Pasta de saída:</translation>
    </message>
    <message>
        <source>Extra engine options:</source>
        <translation>Opções extras do mecanismo:</translation>
    </message>
    <message>
        <source>%1 (default)</source>
        <translation>%1 (padrão)</translation>
    </message>
    <message>
        <source>The presets could not be saved: %1</source>
        <translation>Não foi possível salvar as predefinições: %1</translation>
    </message>
    <message>
        <source>New preset</source>
        <translation>Nova predefinição</translation>
    </message>
    <message>
        <source>Delete the preset &quot;%1&quot;? Rows that follow it keep their choices.</source>
        <translation>Excluir a predefinição &quot;%1&quot;? As linhas que a seguem mantêm suas escolhas.</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirmar</translation>
    </message>
    <message>
        <source>Export presets</source>
        <translation>Exportar predefinições</translation>
    </message>
    <message>
        <source>The presets could not be exported: %1</source>
        <translation>Não foi possível exportar as predefinições: %1</translation>
    </message>
    <message>
        <source>Import presets</source>
        <translation>Importar predefinições</translation>
    </message>
    <message>
        <source>The presets could not be imported: %1</source>
        <translation>Não foi possível importar as predefinições: %1</translation>
    </message>
    <message>
        <source>The file holds no preset that is not here already.</source>
        <translation>O arquivo não contém nenhuma predefinição que ainda não esteja aqui.</translation>
    </message>
    <message>
        <source>Imported: %1</source>
        <translation>Importadas: %1</translation>
    </message>
    <message>
        <source>The file leaves out extra engine options that may carry secrets or are not passed on to the engine, of: %1</source>
        <translation>O arquivo deixa de fora opções extras do mecanismo que podem conter segredos ou que não são repassadas ao mecanismo, de: %1</translation>
    </message>
    <message>
        <source>Import the presets without these parts</source>
        <translation>Importar as predefinições sem estas partes</translation>
    </message>
    <message>
        <source>Import the presets with these parts</source>
        <translation>Importar as predefinições com estas partes</translation>
    </message>
    <message>
        <source>These presets carry parts that act beyond their choices:

%1</source>
        <translation>Estas predefinições trazem partes que agem além das suas escolhas:

%1</translation>
    </message>
</context>
<context>
    <name>TProgressForm</name>
    <message>
        <source>Progress</source>
        <comment>the window of a long operation</comment>
        <translation>Progresso</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Interromper</translation>
    </message>
    <message>
        <source>Progress</source>
        <comment>the bar of a long operation</comment>
        <translation>Progresso</translation>
    </message>
</context>
<context>
    <name>TQueueHeldBanner</name>
    <message>
        <source>Downloads are waiting. %1</source>
        <translation>Os downloads estão aguardando. %1</translation>
    </message>
    <message>
        <source>Use cookies from a browser…</source>
        <translation>Usar os cookies de um navegador…</translation>
    </message>
    <message>
        <source>Update the engine</source>
        <translation>Atualizar o mecanismo</translation>
    </message>
    <message>
        <source>Try the nightly engine for now</source>
        <translation>Experimentar o mecanismo nightly por enquanto</translation>
    </message>
    <message>
        <source>Waiting until %1…</source>
        <translation>Aguardando até %1…</translation>
    </message>
    <message>
        <source>Wait and try again at %1</source>
        <translation>Aguardar e tentar de novo às %1</translation>
    </message>
    <message>
        <source>Engine health…</source>
        <translation>Saúde do mecanismo…</translation>
    </message>
</context>
<context>
    <name>TSelectionForm</name>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
</context>
<context>
    <name>TSession</name>
    <message>
        <source>Unable to access temp folder.</source>
        <translation>Não foi possível acessar a pasta temporária.</translation>
    </message>
    <message>
        <source>Unable to access appdata folder.</source>
        <translation>Não foi possível acessar a pasta de dados do aplicativo.</translation>
    </message>
    <message>
        <source>Unable to access appdata folder2.</source>
        <translation>Não foi possível acessar a pasta de dados do aplicativo (2).</translation>
    </message>
    <message>
        <source>Fatal Error</source>
        <translation>Erro fatal</translation>
    </message>
    <message>
        <source>These extra engine options (Settings → Downloads) are no longer passed on to the engine, and the downloads go on without them:

%1</source>
        <translation>Estas opções extras do mecanismo (Configurações → Downloads) não são mais repassadas ao mecanismo, e os downloads continuam sem elas:

%1</translation>
    </message>
</context>
<context>
    <name>TSettingsForm</name>
    <message>
        <source>Your password is kept in the system credential store.</source>
        <translation>Sua senha é guardada no armazenamento de credenciais do sistema.</translation>
    </message>
    <message>
        <source>Your password is kept in the settings file, which only your user account can read.</source>
        <translation>Sua senha é guardada no arquivo de configurações, que somente a sua conta de usuário pode ler.</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Configurações</translation>
    </message>
    <message>
        <source>Pages</source>
        <comment>the list of the settings&apos; pages</comment>
        <translation>Páginas</translation>
    </message>
    <message>
        <source>none found</source>
        <comment>no JavaScript runtime</comment>
        <translation>nenhum encontrado</translation>
    </message>
    <message>
        <source>Reset</source>
        <comment>all settings to their defaults</comment>
        <translation>Redefinir</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salvar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>The cookies file &quot;%1&quot; does not exist. Choose an existing file or leave the field empty.</source>
        <translation>O arquivo de cookies &quot;%1&quot; não existe. Escolha um arquivo existente ou deixe o campo vazio.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erro</translation>
    </message>
    <message>
        <source>Extra engine options: %1</source>
        <translation>Opções extras do mecanismo: %1</translation>
    </message>
    <message>
        <source>Reset all settings to defaults?</source>
        <translation>Redefinir todas as configurações para os padrões?</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirmar</translation>
    </message>
    <message>
        <source>Cookies file</source>
        <translation>Arquivo de cookies</translation>
    </message>
    <message>
        <source>Cookies files (*.txt);;All files (*)</source>
        <translation>Arquivos de cookies (*.txt);;Todos os arquivos (*)</translation>
    </message>
    <message>
        <source>JavaScript runtime: %1</source>
        <translation>Ambiente de execução JavaScript: %1</translation>
    </message>
    <message>
        <source>Output Folder</source>
        <translation>Pasta de saída</translation>
    </message>
    <message>
        <source>Forget every video downloaded before? No video shows as downloaded before then, and playlists offer all their videos again.</source>
        <translation>Esquecer todos os vídeos baixados antes? Nenhum vídeo aparecerá como baixado antes, e as playlists oferecerão todos os seus vídeos novamente.</translation>
    </message>
    <message>
        <source>Presets</source>
        <translation>Predefinições</translation>
    </message>
</context>
<context>
    <name>TSettingsPages</name>
    <message>
        <source>Keep</source>
        <translation>Manter</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Remover</translation>
    </message>
    <message>
        <source>Mark as chapter</source>
        <translation>Marcar como capítulo</translation>
    </message>
    <message>
        <source>General</source>
        <comment>a page of the settings</comment>
        <translation>Geral</translation>
    </message>
    <message>
        <source>Format Preferences</source>
        <translation>Preferências de formato</translation>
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
        <translation>Arquivos</translation>
    </message>
    <message>
        <source>SponsorBlock</source>
        <translation>SponsorBlock</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Conta</translation>
    </message>
    <message>
        <source>Check program updates at start</source>
        <translation>Verificar atualizações do programa ao iniciar</translation>
    </message>
    <message>
        <source>Check download engine updates at start</source>
        <translation>Verificar atualizações do mecanismo de download ao iniciar</translation>
    </message>
    <message>
        <source>Stable</source>
        <comment>the channel of engine updates</comment>
        <translation>Estável</translation>
    </message>
    <message>
        <source>Nightly</source>
        <comment>the channel of engine updates</comment>
        <translation>Noturna</translation>
    </message>
    <message>
        <source>Engine updates:</source>
        <translation>Atualizações do mecanismo:</translation>
    </message>
    <message>
        <source>Keep the list between starts</source>
        <translation>Manter a lista entre as inicializações</translation>
    </message>
    <message>
        <source>Notify when downloads end</source>
        <translation>Notificar quando os downloads terminarem</translation>
    </message>
    <message>
        <source>Add links copied to the clipboard</source>
        <translation>Adicionar links copiados para a área de transferência</translation>
    </message>
    <message>
        <source>Associate Project File Types</source>
        <translation>Associar tipos de arquivo de projeto</translation>
    </message>
    <message>
        <source>Light</source>
        <comment>a look of the program</comment>
        <translation>Claro</translation>
    </message>
    <message>
        <source>Dark</source>
        <comment>a look of the program</comment>
        <translation>Escuro</translation>
    </message>
    <message>
        <source>Skin:</source>
        <translation>Tema:</translation>
    </message>
    <message>
        <source>System default</source>
        <translation>Padrão do sistema</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>Idioma:</translation>
    </message>
    <message>
        <source>Up</source>
        <comment>move the format up the list</comment>
        <translation>Subir</translation>
    </message>
    <message>
        <source>Down</source>
        <comment>move the format down the list</comment>
        <translation>Descer</translation>
    </message>
    <message>
        <source>Show preview image</source>
        <translation>Mostrar miniatura</translation>
    </message>
    <message>
        <source>Prefered Subtitle Language:</source>
        <translation>Idioma de legenda preferido:</translation>
    </message>
    <message>
        <source>Prefered format order:</source>
        <translation>Ordem de formatos preferida:</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Choose output folder</source>
        <translation>Escolher a pasta de saída</translation>
    </message>
    <message>
        <source>Overwrite</source>
        <comment>what to do with a file of the same name</comment>
        <translation>Sobrescrever</translation>
    </message>
    <message>
        <source>Add index to file name</source>
        <translation>Adicionar índice ao nome do arquivo</translation>
    </message>
    <message>
        <source>Skip download</source>
        <translation>Ignorar o download</translation>
    </message>
    <message>
        <source>Forget downloaded videos</source>
        <translation>Esquecer vídeos baixados</translation>
    </message>
    <message>
        <source>Remember downloaded videos</source>
        <translation>Lembrar vídeos baixados</translation>
    </message>
    <message>
        <source>Parallel Download Count:</source>
        <translation>Número de downloads simultâneos:</translation>
    </message>
    <message>
        <source>Output Folder:</source>
        <translation>Pasta de saída:</translation>
    </message>
    <message>
        <source>Overwrite option:</source>
        <translation>Opção de sobrescrita:</translation>
    </message>
    <message>
        <source>Download Speed Limit:</source>
        <translation>Limite de velocidade de download:</translation>
    </message>
    <message>
        <source>(KB per second, 0 = no limit)</source>
        <translation>(KB por segundo, 0 = sem limite)</translation>
    </message>
    <message>
        <source>End a stalled download after:</source>
        <translation>Encerrar um download parado após:</translation>
    </message>
    <message>
        <source>(minutes without progress, 0 = never)</source>
        <translation>(minutos sem progresso, 0 = nunca)</translation>
    </message>
    <message>
        <source>Proxy:</source>
        <translation>Proxy:</translation>
    </message>
    <message>
        <source>Download engine:</source>
        <translation>Mecanismo de download:</translation>
    </message>
    <message>
        <source>Pause between requests (for sites that limit you)</source>
        <translation>Pausa entre solicitações (para sites que limitam o acesso)</translation>
    </message>
    <message>
        <source>Extra engine options:</source>
        <translation>Opções extras do mecanismo:</translation>
    </message>
    <message>
        <source>The engine&apos;s own config files are not read: put such options under Extra engine options.</source>
        <translation>Os arquivos de configuração do próprio mecanismo não são lidos: coloque essas opções em Opções extras do mecanismo.</translation>
    </message>
    <message>
        <source>Install deno</source>
        <translation>Instalar o deno</translation>
    </message>
    <message>
        <source>None</source>
        <comment>no browser&apos;s cookies</comment>
        <translation>Nenhum</translation>
    </message>
    <message>
        <source>default profile</source>
        <translation>perfil padrão</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Procurar...</translation>
    </message>
    <message>
        <source>Choose cookies file</source>
        <translation>Escolher o arquivo de cookies</translation>
    </message>
    <message>
        <source>Cookies from browser:</source>
        <translation>Cookies do navegador:</translation>
    </message>
    <message>
        <source>Profile:</source>
        <translation>Perfil:</translation>
    </message>
    <message>
        <source>Cookies file:</source>
        <translation>Arquivo de cookies:</translation>
    </message>
    <message>
        <source>Chapters</source>
        <translation>Capítulos</translation>
    </message>
    <message>
        <source>One file per chapter</source>
        <translation>Um arquivo por capítulo</translation>
    </message>
    <message>
        <source>Beside the whole file, each chapter in a file of its own, named &quot;&lt;title&gt; - &lt;number&gt; &lt;chapter&gt;&quot;, in the output folder.</source>
        <translation>Além do arquivo inteiro, cada capítulo em um arquivo próprio, chamado &quot;&lt;título&gt; - &lt;número&gt; &lt;capítulo&gt;&quot;, na pasta de saída.</translation>
    </message>
    <message>
        <source>Embed chapters</source>
        <translation>Incorporar capítulos</translation>
    </message>
    <message>
        <source>Tags and picture</source>
        <translation>Metadados e imagem</translation>
    </message>
    <message>
        <source>Put the preview picture into the file</source>
        <translation>Incorporar a miniatura ao arquivo</translation>
    </message>
    <message>
        <source>For the files that take a picture: MP4, M4A, MP3, FLAC, MKV and MKA.</source>
        <translation>Para os arquivos que aceitam uma imagem: MP4, M4A, MP3, FLAC, MKV e MKA.</translation>
    </message>
    <message>
        <source>Write title, artist, date and description into the file</source>
        <translation>Gravar título, artista, data e descrição no arquivo</translation>
    </message>
    <message>
        <source>The segments come from the SponsorBlock service, which knows the videos of some sites only; for the others a row says that SponsorBlock was not applied.</source>
        <translation>Os segmentos vêm do serviço SponsorBlock, que conhece apenas os vídeos de alguns sites; para os demais, a linha informa que o SponsorBlock não foi aplicado.</translation>
    </message>
    <message>
        <source>youtube-dl cannot do this: choose yt-dlp on the Downloads page.</source>
        <translation>O youtube-dl não consegue fazer isso: escolha o yt-dlp na página Downloads.</translation>
    </message>
    <message>
        <source>User user name and password</source>
        <translation>Usar nome de usuário e senha</translation>
    </message>
    <message>
        <source>User name:</source>
        <translation>Nome de usuário:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Senha:</translation>
    </message>
    <message>
        <source>%1:</source>
        <comment>a SponsorBlock category</comment>
        <translation>%1:</translation>
    </message>
    <message>
        <source>Your own options for the engine, written as on a command line; quotes keep words together. Only options for speed, retries, pauses, formats, headers and what goes into the file are passed on, each by its whole name.</source>
        <translation>Suas próprias opções para o mecanismo, escritas como em uma linha de comando; aspas mantêm palavras juntas. Só são repassadas opções de velocidade, novas tentativas, pausas, formatos, cabeçalhos e conteúdo do arquivo, cada uma pelo nome completo.</translation>
    </message>
</context>
<context>
    <name>TSponsorBlock</name>
    <message>
        <source>Sponsor</source>
        <translation>Patrocínio</translation>
    </message>
    <message>
        <source>Intro</source>
        <translation>Introdução</translation>
    </message>
    <message>
        <source>Outro and credits</source>
        <translation>Encerramento e créditos</translation>
    </message>
    <message>
        <source>Self-promotion</source>
        <translation>Autopromoção</translation>
    </message>
    <message>
        <source>Preview and recap</source>
        <translation>Prévia e recapitulação</translation>
    </message>
    <message>
        <source>Filler</source>
        <translation>Enrolação</translation>
    </message>
    <message>
        <source>Interaction reminder</source>
        <translation>Lembrete de interação</translation>
    </message>
    <message>
        <source>Non-music part of a music video</source>
        <translation>Parte sem música de um videoclipe</translation>
    </message>
</context>
<context>
    <name>TSubscribeForm</name>
    <message>
        <source>Subscription</source>
        <translation>Assinatura</translation>
    </message>
    <message>
        <source>Subscribe</source>
        <translation>Assinar</translation>
    </message>
    <message>
        <source>&amp;Channel or playlist:</source>
        <translation>&amp;Canal ou playlist:</translation>
    </message>
    <message>
        <source>Channel or playlist</source>
        <translation>Canal ou playlist</translation>
    </message>
    <message>
        <source>https://...</source>
        <translation>https://...</translation>
    </message>
    <message>
        <source>&amp;Preset:</source>
        <translation>&amp;Predefinição:</translation>
    </message>
    <message>
        <source>No preset</source>
        <translation>Nenhuma predefinição</translation>
    </message>
    <message>
        <source>Preset</source>
        <translation>Predefinição</translation>
    </message>
    <message>
        <source>&amp;Look every:</source>
        <translation>C&amp;onsultar a cada:</translation>
    </message>
    <message>
        <source>Look every</source>
        <translation>Consultar a cada</translation>
    </message>
    <message>
        <source>hours</source>
        <translation>horas</translation>
    </message>
    <message>
        <source>days</source>
        <translation>dias</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Unidade</translation>
    </message>
    <message>
        <source>First look:</source>
        <translation>Primeira consulta:</translation>
    </message>
    <message>
        <source>Start from now</source>
        <translation>Começar a partir de agora</translation>
    </message>
    <message>
        <source>Take the latest</source>
        <translation>Incluir os últimos</translation>
    </message>
    <message>
        <source> videos</source>
        <translation> vídeos</translation>
    </message>
    <message>
        <source>Number of the latest videos</source>
        <translation>Quantidade de vídeos mais recentes</translation>
    </message>
    <message>
        <source>Download new videos at once</source>
        <translation>Baixar os vídeos novos imediatamente</translation>
    </message>
    <message>
        <source>Take recordings of livestreams</source>
        <translation>Incluir gravações de transmissões ao vivo</translation>
    </message>
    <message>
        <source>Take Shorts</source>
        <translation>Incluir Shorts</translation>
    </message>
</context>
<context>
    <name>TSubscriptionCheck</name>
    <message numerus="yes">
        <source>The listing took longer than %n minute(s) and was stopped.</source>
        <translation>
            <numerusform>A listagem levou mais de %n minuto e foi interrompida.</numerusform>
            <numerusform>A listagem levou mais de %n minutos e foi interrompida.</numerusform>
        </translation>
    </message>
    <message>
        <source>The subscriptions cannot be read: %1</source>
        <translation>Não é possível ler as assinaturas: %1</translation>
    </message>
    <message>
        <source>The download engine could not be started: %1</source>
        <translation>Não foi possível iniciar o mecanismo de download: %1</translation>
    </message>
    <message>
        <source>The site takes no more requests for now (%1). No subscription is checked again until the program starts anew.</source>
        <translation>O site não aceita mais solicitações por enquanto (%1). Nenhuma assinatura será verificada novamente até que o programa seja reiniciado.</translation>
    </message>
    <message>
        <source>%1 The engine said: %2</source>
        <translation>%1 O mecanismo informou: %2</translation>
    </message>
    <message>
        <source>The listing failed: %1</source>
        <translation>A listagem falhou: %1</translation>
    </message>
    <message>
        <source>This link lists playlists rather than videos: subscribe to one of them, such as the channel&apos;s videos.</source>
        <translation>Este link lista playlists em vez de vídeos: assine uma delas, como a dos vídeos do canal.</translation>
    </message>
    <message>
        <source>What the check found could not be kept: %1</source>
        <translation>Não foi possível guardar o que a verificação encontrou: %1</translation>
    </message>
    <message>
        <source>The check failed: %1</source>
        <translation>A verificação falhou: %1</translation>
    </message>
</context>
<context>
    <name>TSubscriptionRows</name>
    <message numerus="yes">
        <source>%n new video(s) from %1</source>
        <translation>
            <numerusform>%n vídeo novo de %1</numerusform>
            <numerusform>%n vídeos novos de %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TSubscriptions</name>
    <message>
        <source>The subscriptions cannot be read: %1</source>
        <translation>Não é possível ler as assinaturas: %1</translation>
    </message>
    <message numerus="yes">
        <source>The program keeps at most %n subscription(s).</source>
        <translation>
            <numerusform>O programa mantém no máximo %n assinatura.</numerusform>
            <numerusform>O programa mantém no máximo %n assinaturas.</numerusform>
        </translation>
    </message>
    <message>
        <source>The subscription cannot be kept: %1</source>
        <translation>Não é possível manter a assinatura: %1</translation>
    </message>
    <message>
        <source>The subscription cannot be removed: %1</source>
        <translation>Não é possível remover a assinatura: %1</translation>
    </message>
    <message>
        <source>The new videos of the subscriptions cannot be read: %1</source>
        <translation>Não é possível ler os vídeos novos das assinaturas: %1</translation>
    </message>
    <message>
        <source>The new videos taken cannot be noted: %1</source>
        <translation>Não é possível registrar os vídeos novos obtidos: %1</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no link of a channel or playlist.</source>
        <translation>&quot;%1&quot; não é um link de canal ou playlist.</translation>
    </message>
    <message>
        <source>You are subscribed to &quot;%1&quot; already.</source>
        <translation>Você já tem uma assinatura de &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>The subscription is gone.</source>
        <translation>A assinatura não existe mais.</translation>
    </message>
</context>
<context>
    <name>TSubscriptionsFile</name>
    <message numerus="yes">
        <source>It holds more than %n subscription(s).</source>
        <translation>
            <numerusform>Ele contém mais de %n assinatura.</numerusform>
            <numerusform>Ele contém mais de %n assinaturas.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n entry(s) of the file were left out, the last because %1.</source>
        <translation>
            <numerusform>%n entrada do arquivo foi deixada de fora, a última porque %1.</numerusform>
            <numerusform>%n entradas do arquivo foram deixadas de fora, a última porque %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>an entry is no object</source>
        <translation>uma entrada não é um objeto</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no web link</source>
        <translation>&quot;%1&quot; não é um link da web</translation>
    </message>
    <message>
        <source>a value of &quot;%1&quot; is of the wrong kind</source>
        <translation>um valor de &quot;%1&quot; é do tipo errado</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be read: %2</source>
        <translation>Não é possível ler &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is larger than %2 KB: it is no file of subscriptions.</source>
        <translation>&quot;%1&quot; tem mais de %2 KB: não é um arquivo de assinaturas.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be imported: %2</source>
        <translation>Não é possível importar &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>It is no file of subscriptions.</source>
        <translation>Não é um arquivo de assinaturas.</translation>
    </message>
    <message>
        <source>It holds more, or deeper, than a file of subscriptions does.</source>
        <translation>Ele contém mais valores, ou valores aninhados mais profundamente, do que um arquivo de assinaturas.</translation>
    </message>
    <message>
        <source>It names no version.</source>
        <translation>Ele não indica nenhuma versão.</translation>
    </message>
    <message>
        <source>It was written by a newer version of the program.</source>
        <translation>Ele foi gravado por uma versão mais nova do programa.</translation>
    </message>
</context>
<context>
    <name>TSubscriptionsForm</name>
    <message>
        <source>Subscriptions</source>
        <translation>Assinaturas</translation>
    </message>
    <message>
        <source>Channel or playlist</source>
        <translation>Canal ou playlist</translation>
    </message>
    <message>
        <source>Preset</source>
        <translation>Predefinição</translation>
    </message>
    <message>
        <source>Looked at</source>
        <translation>Frequência</translation>
    </message>
    <message>
        <source>Last check</source>
        <translation>Última verificação</translation>
    </message>
    <message>
        <source>Next check</source>
        <translation>Próxima verificação</translation>
    </message>
    <message>
        <source>New videos</source>
        <translation>Vídeos novos</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Check now</source>
        <translation>Verificar agora</translation>
    </message>
    <message>
        <source>Edit...</source>
        <translation>Editar...</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Remover</translation>
    </message>
    <message>
        <source>Export...</source>
        <translation>Exportar...</translation>
    </message>
    <message>
        <source>Import...</source>
        <translation>Importar...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Checking…</source>
        <translation>Verificando…</translation>
    </message>
    <message>
        <source>No more checks in this run.</source>
        <translation>Sem mais verificações nesta execução.</translation>
    </message>
    <message>
        <source>Waiting to be checked</source>
        <translation>Aguardando verificação</translation>
    </message>
    <message>
        <source>Not checked yet</source>
        <translation>Ainda não verificada</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>No preset</source>
        <translation>Nenhuma predefinição</translation>
    </message>
    <message numerus="yes">
        <source>every %n day(s)</source>
        <translation>
            <numerusform>a cada %n dia</numerusform>
            <numerusform>a cada %n dias</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>every %n hour(s)</source>
        <translation>
            <numerusform>a cada %n hora</numerusform>
            <numerusform>a cada %n horas</numerusform>
        </translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Nunca</translation>
    </message>
    <message>
        <source>Soon</source>
        <translation>Em breve</translation>
    </message>
    <message>
        <source>The site limits requests: no more checks in this run.</source>
        <translation>O site está limitando as solicitações: sem mais verificações nesta execução.</translation>
    </message>
    <message>
        <source>Remove the subscription to &quot;%1&quot;? Its videos in the list stay.</source>
        <translation>Remover a assinatura de &quot;%1&quot;? Os vídeos dela na lista permanecem.</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirmar</translation>
    </message>
    <message>
        <source>Export subscriptions</source>
        <translation>Exportar assinaturas</translation>
    </message>
    <message>
        <source>The subscriptions could not be exported: %1</source>
        <translation>Não foi possível exportar as assinaturas: %1</translation>
    </message>
    <message>
        <source>Import subscriptions</source>
        <translation>Importar assinaturas</translation>
    </message>
    <message>
        <source>The file was not imported: %1</source>
        <translation>O arquivo não foi importado: %1</translation>
    </message>
    <message numerus="yes">
        <source>%n subscription(s) added.</source>
        <translation>
            <numerusform>%n assinatura adicionada.</numerusform>
            <numerusform>%n assinaturas adicionadas.</numerusform>
        </translation>
    </message>
    <message>
        <source>Those subscribed already were passed over.</source>
        <translation>As assinaturas já existentes foram ignoradas.</translation>
    </message>
</context>
<context>
    <name>TSubtitleSelectionForm</name>
    <message>
        <source>Subtitle Selection</source>
        <translation>Seleção de legenda</translation>
    </message>
    <message>
        <source>Subtitle:</source>
        <translation>Legenda:</translation>
    </message>
</context>
<context>
    <name>TTimeRange</name>
    <message>
        <source>The start &quot;%1&quot; is not a time: write it as h:mm:ss or m:ss.</source>
        <translation>O início &quot;%1&quot; não é um tempo válido: escreva-o como h:mm:ss ou m:ss.</translation>
    </message>
    <message>
        <source>The end &quot;%1&quot; is not a time: write it as h:mm:ss or m:ss.</source>
        <translation>O fim &quot;%1&quot; não é um tempo válido: escreva-o como h:mm:ss ou m:ss.</translation>
    </message>
    <message>
        <source>The end %1 must come after the start %2.</source>
        <translation>O fim %1 precisa vir depois do início %2.</translation>
    </message>
    <message>
        <source>The start %1 lies beyond the end of the video, which is %2 long.</source>
        <translation>O início %1 fica além do fim do vídeo, que tem %2 de duração.</translation>
    </message>
    <message>
        <source>The end %1 lies beyond the end of the video, which is %2 long.</source>
        <translation>O fim %1 fica além do fim do vídeo, que tem %2 de duração.</translation>
    </message>
</context>
<context>
    <name>TUpdateChecksHost</name>
    <message>
        <source>Question</source>
        <translation>Pergunta</translation>
    </message>
</context>
<context>
    <name>TUpdateForm</name>
    <message>
        <source>New Version</source>
        <translation>Nova versão</translation>
    </message>
    <message>
        <source>Change log:</source>
        <translation>Histórico de alterações:</translation>
    </message>
    <message>
        <source>Change log</source>
        <translation>Histórico de alterações</translation>
    </message>
    <message>
        <source>Download</source>
        <comment>open the page of the new version</comment>
        <translation>Baixar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>There is a new version: %1</source>
        <translation>Há uma nova versão: %1</translation>
    </message>
</context>
<context>
    <name>TVideoListAccessible</name>
    <message>
        <source>Video list</source>
        <translation>Lista de vídeos</translation>
    </message>
</context>
<context>
    <name>TVideoListIntake</name>
    <message>
        <source>Adding %1 of %2</source>
        <translation>Adicionando %1 de %2</translation>
    </message>
</context>
<context>
    <name>TVideoPartForm</name>
    <message>
        <source>Part of the video</source>
        <translation>Trecho do vídeo</translation>
    </message>
    <message>
        <source>From</source>
        <comment>the start of the part</comment>
        <translation>De</translation>
    </message>
    <message>
        <source>end</source>
        <comment>placeholder of the end of the part: the end of the video</comment>
        <translation>fim</translation>
    </message>
    <message>
        <source>To</source>
        <comment>the end of the part</comment>
        <translation>Até</translation>
    </message>
    <message>
        <source>h:mm:ss or m:ss</source>
        <comment>hours, minutes and seconds; the field reads digits and colons only</comment>
        <translation>h:mm:ss ou m:ss</translation>
    </message>
    <message>
        <source>Cut exactly</source>
        <translation>Cortar com exatidão</translation>
    </message>
    <message>
        <source>Cut at exactly these times: the pictures around the cuts are encoded anew, which takes longer. Otherwise the part starts at the key frame before.</source>
        <translation>Cortar exatamente nestes tempos: as imagens em torno dos cortes são codificadas novamente, o que leva mais tempo. Caso contrário, o trecho começa no quadro-chave anterior.</translation>
    </message>
    <message>
        <source>Whole video</source>
        <translation>Vídeo inteiro</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>From:</source>
        <comment>the start of the part</comment>
        <translation>De:</translation>
    </message>
    <message>
        <source>To:</source>
        <comment>the end of the part</comment>
        <translation>Até:</translation>
    </message>
    <message>
        <source>The video is %1 long.</source>
        <translation>O vídeo tem %1 de duração.</translation>
    </message>
    <message>
        <source>The video&apos;s length is not known.</source>
        <translation>A duração do vídeo não é conhecida.</translation>
    </message>
</context>
<context>
    <name>TVideoRow</name>
    <message>
        <source>Done</source>
        <translation>Concluído</translation>
    </message>
    <message>
        <source>Download failed.</source>
        <translation>Falha no download.</translation>
    </message>
    <message>
        <source>Stopped by user</source>
        <translation>Interrompido pelo usuário</translation>
    </message>
    <message>
        <source>Copying temp file, please wait...</source>
        <translation>Copiando arquivo temporário, aguarde...</translation>
    </message>
    <message>
        <source>Download failed. The file could not be moved to the output folder.</source>
        <translation>Falha no download. Não foi possível mover o arquivo para a pasta de saída.</translation>
    </message>
    <message>
        <source>SponsorBlock was not applied.</source>
        <translation>O SponsorBlock não foi aplicado.</translation>
    </message>
    <message>
        <source>The SponsorBlock service could not be reached, so the video was downloaded without it.</source>
        <translation>Não foi possível acessar o serviço SponsorBlock, então o vídeo foi baixado sem ele.</translation>
    </message>
    <message>
        <source>formats may be missing: see Settings → JavaScript runtime</source>
        <translation>podem faltar formatos: veja Configurações → Ambiente de execução JavaScript</translation>
    </message>
    <message>
        <source>Idle</source>
        <translation>Ocioso</translation>
    </message>
    <message>
        <source>Skipped</source>
        <translation>Ignorado</translation>
    </message>
    <message>
        <source>Interrupted</source>
        <translation>Interrompido</translation>
    </message>
    <message>
        <source>Select video or audio format to download</source>
        <translation>Selecione o formato de vídeo ou áudio a baixar</translation>
    </message>
    <message>
        <source>Select subtitle language to download and mux</source>
        <translation>Selecione o idioma da legenda a baixar e incorporar</translation>
    </message>
    <message>
        <source>Select the format to encode downloaded video or audio</source>
        <translation>Selecione o formato para converter o vídeo ou áudio baixado</translation>
    </message>
    <message>
        <source>Download only a part of the video (F5)</source>
        <translation>Baixar apenas um trecho do vídeo (F5)</translation>
    </message>
    <message>
        <source>youtube-dl cannot download a part of a video: choose yt-dlp under Settings → Downloads.</source>
        <translation>O youtube-dl não consegue baixar um trecho de um vídeo: escolha o yt-dlp em Configurações → Downloads.</translation>
    </message>
    <message>
        <source>Download this video</source>
        <translation>Baixar este vídeo</translation>
    </message>
    <message>
        <source>Stop downloading this video</source>
        <translation>Parar o download deste vídeo</translation>
    </message>
    <message>
        <source>Remove this video from list</source>
        <translation>Remover este vídeo da lista</translation>
    </message>
    <message>
        <source>Downloaded before</source>
        <translation>Baixado antes</translation>
    </message>
    <message>
        <source>A single quote is not closed.</source>
        <translation>Uma aspa simples não foi fechada.</translation>
    </message>
    <message>
        <source>A double quote is not closed.</source>
        <translation>Uma aspa dupla não foi fechada.</translation>
    </message>
    <message>
        <source>The line ends in a backslash.</source>
        <translation>A linha termina com uma barra invertida.</translation>
    </message>
    <message>
        <source>The engine option %1 cannot be used here: %2.</source>
        <translation>A opção do mecanismo %1 não pode ser usada aqui: %2.</translation>
    </message>
    <message>
        <source>the program sets it itself</source>
        <translation>o próprio programa a define</translation>
    </message>
    <message>
        <source>choose the cookies file under Settings → Cookies</source>
        <translation>escolha o arquivo de cookies em Configurações → Cookies</translation>
    </message>
    <message>
        <source>the program reads what the engine prints</source>
        <translation>o programa lê o que o mecanismo exibe</translation>
    </message>
    <message>
        <source>the engine would not download with it</source>
        <translation>o mecanismo não baixaria com ela</translation>
    </message>
    <message>
        <source>it changes or removes the file the program waits for</source>
        <translation>ela altera ou remove o arquivo que o programa espera</translation>
    </message>
    <message>
        <source>it runs other programs or loads code</source>
        <translation>ela executa outros programas ou carrega código</translation>
    </message>
    <message>
        <source>the engine would take the words after it for links</source>
        <translation>o mecanismo tomaria as palavras seguintes por links</translation>
    </message>
    <message>
        <source>The video&apos;s preview picture could not be fetched, so the file has none.</source>
        <translation>Não foi possível obter a miniatura do vídeo, então o arquivo ficou sem ela.</translation>
    </message>
    <message>
        <source>The file has no chapters, so it was not cut.</source>
        <translation>O arquivo não tem capítulos, então não foi dividido.</translation>
    </message>
    <message>
        <source>No chapter lies within the part of the video, so it was not cut.</source>
        <translation>Nenhum capítulo está dentro do trecho do vídeo, então ele não foi dividido.</translation>
    </message>
    <message>
        <source>Putting the preview picture into the file</source>
        <translation>Incorporando a miniatura ao arquivo</translation>
    </message>
    <message>
        <source>Reading the chapters</source>
        <translation>Lendo os capítulos</translation>
    </message>
    <message>
        <source>Putting the part&apos;s chapters into the file</source>
        <translation>Incorporando os capítulos do trecho ao arquivo</translation>
    </message>
    <message>
        <source>Cutting out chapter %1 of %2</source>
        <translation>Recortando o capítulo %1 de %2</translation>
    </message>
    <message>
        <source>Downloading audio [%1/%2]</source>
        <translation>Baixando áudio [%1/%2]</translation>
    </message>
    <message>
        <source>Downloading video [%1/%2]</source>
        <translation>Baixando vídeo [%1/%2]</translation>
    </message>
    <message>
        <source>Downloading [%1/%2]</source>
        <translation>Baixando [%1/%2]</translation>
    </message>
    <message>
        <source>Muxing [%1/%2]</source>
        <translation>Mesclando [%1/%2]</translation>
    </message>
    <message>
        <source>Converting [%1/%2]</source>
        <translation>Convertendo [%1/%2]</translation>
    </message>
    <message>
        <source>Part of the video: %1</source>
        <translation>Trecho do vídeo: %1</translation>
    </message>
    <message>
        <source>Part of the video: %1, cut exactly</source>
        <translation>Trecho do vídeo: %1, cortado com exatidão</translation>
    </message>
    <message>
        <source>SponsorBlock cuts out: %1</source>
        <translation>O SponsorBlock remove: %1</translation>
    </message>
    <message>
        <source>One file per chapter</source>
        <translation>Um arquivo por capítulo</translation>
    </message>
    <message>
        <source>youtube-dl cannot add these: %1.</source>
        <translation>O youtube-dl não consegue adicionar estes itens: %1.</translation>
    </message>
    <message>
        <source>A %1 file takes no picture.</source>
        <translation>Um arquivo %1 não aceita imagem.</translation>
    </message>
    <message>
        <source>Extra engine options of the preset &quot;%1&quot;: %2</source>
        <translation>Opções extras do mecanismo da predefinição &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Extra engine options (Settings → Downloads): %1</source>
        <translation>Opções extras do mecanismo (Configurações → Downloads): %1</translation>
    </message>
    <message>
        <source>Done.</source>
        <translation>Concluído.</translation>
    </message>
    <message numerus="yes">
        <source>No progress for %n minute(s).</source>
        <translation>
            <numerusform>Sem progresso por %n minuto.</numerusform>
            <numerusform>Sem progresso por %n minutos.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>No progress for %n second(s).</source>
        <translation>
            <numerusform>Sem progresso por %n segundo.</numerusform>
            <numerusform>Sem progresso por %n segundos.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Done: %n chapter file(s) in %1.</source>
        <translation>
            <numerusform>Concluído: %n arquivo de capítulo em %1.</numerusform>
            <numerusform>Concluído: %n arquivos de capítulo em %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n chapter file(s) could not be moved to the output folder and were kept in %1.</source>
        <translation>
            <numerusform>Não foi possível mover %n arquivo de capítulo para a pasta de saída; ele foi mantido em %1.</numerusform>
            <numerusform>Não foi possível mover %n arquivos de capítulo para a pasta de saída; eles foram mantidos em %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>It was kept as &quot;%1&quot;.</source>
        <translation>Ele foi mantido como &quot;%1&quot;.</translation>
    </message>
    <message numerus="yes">
        <source>Its %n chapter file(s) were kept in %1.</source>
        <translation>
            <numerusform>Seu %n arquivo de capítulo foi mantido em %1.</numerusform>
            <numerusform>Seus %n arquivos de capítulo foram mantidos em %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>Cannot read the cookies file &quot;%1&quot;. %2</source>
        <translation>Não é possível ler o arquivo de cookies &quot;%1&quot;. %2</translation>
    </message>
    <message>
        <source>It is larger than 64 MB.</source>
        <translation>Ele tem mais de 64 MB.</translation>
    </message>
    <message>
        <source>Cannot create the engine&apos;s file &quot;%1&quot;. %2</source>
        <translation>Não é possível criar o arquivo do mecanismo &quot;%1&quot;. %2</translation>
    </message>
    <message>
        <source>Cannot write the engine&apos;s file &quot;%1&quot;. %2</source>
        <translation>Não é possível gravar o arquivo do mecanismo &quot;%1&quot;. %2</translation>
    </message>
    <message>
        <source>The site wants you signed in: choose your browser under Settings → Cookies (and sign in there).</source>
        <translation>O site exige que você esteja conectado: escolha seu navegador em Configurações → Cookies (e faça login nele).</translation>
    </message>
    <message>
        <source>This format is not offered for this video: choose another one.</source>
        <translation>Este formato não está disponível para este vídeo: escolha outro.</translation>
    </message>
    <message>
        <source>A JavaScript runtime may be missing: see Settings.</source>
        <translation>Pode estar faltando um ambiente de execução JavaScript: veja Configurações.</translation>
    </message>
    <message>
        <source>This video is private.</source>
        <translation>Este vídeo é privado.</translation>
    </message>
    <message>
        <source>This video is unavailable or has been removed.</source>
        <translation>Este vídeo está indisponível ou foi removido.</translation>
    </message>
    <message>
        <source>This video is not available in your country: a proxy in Settings may help.</source>
        <translation>Este vídeo não está disponível no seu país: um proxy em Configurações pode ajudar.</translation>
    </message>
    <message>
        <source>The download engine does not know this link.</source>
        <translation>O mecanismo de download não reconhece este link.</translation>
    </message>
    <message>
        <source>The site is limiting you: wait a while, turn on the pause under Settings, or use cookies.</source>
        <translation>O site está limitando o seu acesso: aguarde um pouco, ative a pausa em Configurações ou use cookies.</translation>
    </message>
    <message>
        <source>The download engine may be out of date: Help → Update download engine.</source>
        <translation>O mecanismo de download pode estar desatualizado: Ajuda → Atualizar mecanismo de download.</translation>
    </message>
    <message>
        <source>Whole video</source>
        <translation>Vídeo inteiro</translation>
    </message>
    <message>
        <source>it takes no value</source>
        <translation>ela não aceita valor</translation>
    </message>
    <message>
        <source>its value must be a number, such as 5M, 3 or 1.5</source>
        <translation>o valor dela deve ser um número, como 5M, 3 ou 1.5</translation>
    </message>
    <message>
        <source>its value must be one line of text</source>
        <translation>o valor dela deve ser uma única linha de texto</translation>
    </message>
    <message>
        <source>its value must name an extractor whose arguments the program passes on</source>
        <translation>o valor dela deve nomear um extrator cujos argumentos o programa repassa</translation>
    </message>
    <message>
        <source>its value is not one the engine takes for it</source>
        <translation>o valor dela não é um que o mecanismo aceite para ela</translation>
    </message>
    <message>
        <source>it is not among the options passed on to the engine</source>
        <translation>ela não está entre as opções repassadas ao mecanismo</translation>
    </message>
    <message>
        <source>write the option&apos;s whole name</source>
        <translation>escreva o nome completo da opção</translation>
    </message>
    <message>
        <source>the engine would take it for a link</source>
        <translation>o mecanismo a tomaria por um link</translation>
    </message>
    <message>
        <source>the engine in use does not know it</source>
        <translation>o mecanismo em uso não a conhece</translation>
    </message>
    <message>
        <source>it needs a value</source>
        <translation>ela precisa de um valor</translation>
    </message>
    <message>
        <source>The site wants you to confirm you are not a bot: use cookies from a browser in which you are signed in (Settings → Cookies), or wait and try again.</source>
        <translation>O site quer que você confirme que não é um robô: use os cookies de um navegador em que você esteja conectado (Configurações → Cookies), ou aguarde e tente de novo.</translation>
    </message>
    <message>
        <source>The site no longer takes the cookies it was given: sign in again in your browser and choose it under Settings → Cookies.</source>
        <translation>O site não aceita mais os cookies que recebeu: faça login de novo no seu navegador e escolha-o em Configurações → Cookies.</translation>
    </message>
    <message>
        <source>The site offered only images for this video: update the download engine, or use cookies from a browser (Settings → Cookies).</source>
        <translation>O site ofereceu apenas imagens para este vídeo: atualize o mecanismo de download ou use os cookies de um navegador (Configurações → Cookies).</translation>
    </message>
</context>
<context>
    <name>TVideoRowLayout</name>
    <message>
        <source>Preview</source>
        <comment>a video row&apos;s picture</comment>
        <translation>Miniatura</translation>
    </message>
    <message>
        <source>Title</source>
        <comment>a video row&apos;s title</comment>
        <translation>Título</translation>
    </message>
    <message>
        <source>Format</source>
        <comment>a video row&apos;s chooser of the format</comment>
        <translation>Formato</translation>
    </message>
    <message>
        <source>Part</source>
        <comment>a video row&apos;s chooser of the part of the video</comment>
        <translation>Trecho</translation>
    </message>
    <message>
        <source>Subtitle</source>
        <comment>a video row&apos;s chooser of the subtitle</comment>
        <translation>Legenda</translation>
    </message>
    <message>
        <source>Conversion</source>
        <comment>a video row&apos;s chooser of the conversion</comment>
        <translation>Conversão</translation>
    </message>
    <message>
        <source>State</source>
        <comment>a video row&apos;s state picture</comment>
        <translation>Estado</translation>
    </message>
    <message>
        <source>State text</source>
        <comment>a video row&apos;s state text</comment>
        <translation>Texto do estado</translation>
    </message>
    <message>
        <source>Progress</source>
        <comment>a video row&apos;s progress bar</comment>
        <translation>Progresso</translation>
    </message>
    <message>
        <source>Download</source>
        <comment>a video row&apos;s button</comment>
        <translation>Baixar</translation>
    </message>
    <message>
        <source>Stop</source>
        <comment>a video row&apos;s button</comment>
        <translation>Parar</translation>
    </message>
    <message>
        <source>Delete</source>
        <comment>a video row&apos;s button</comment>
        <translation>Excluir</translation>
    </message>
    <message>
        <source>Preset</source>
        <comment>a video row&apos;s chooser of the preset</comment>
        <translation>Predefinição</translation>
    </message>
</context>
<context>
    <name>TVideoRowMenu</name>
    <message>
        <source>Part of the video...</source>
        <translation>Trecho do vídeo...</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>Abrir pasta</translation>
    </message>
    <message>
        <source>Copy Link</source>
        <translation>Copiar link</translation>
    </message>
    <message>
        <source>Preset...</source>
        <translation>Predefinição...</translation>
    </message>
    <message>
        <source>Show the command</source>
        <translation>Mostrar o comando</translation>
    </message>
    <message>
        <source>Update the engine</source>
        <translation>Atualizar o mecanismo</translation>
    </message>
    <message>
        <source>Use cookies from a browser…</source>
        <translation>Usar os cookies de um navegador…</translation>
    </message>
</context>
<context>
    <name>TVideoUIItem</name>
    <message>
        <source>Are you sure you want to stop this download?</source>
        <translation>Tem certeza de que deseja parar este download?</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this?</source>
        <translation>Tem certeza de que deseja excluir isto?</translation>
    </message>
    <message>
        <source>The command cannot be made: %1</source>
        <translation>Não é possível montar o comando: %1</translation>
    </message>
    <message>
        <source>The command of &quot;%1&quot;</source>
        <translation>O comando de &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Download in a way named in Settings → Presets (F6)</source>
        <translation>Baixar de um modo definido em Configurações → Predefinições (F6)</translation>
    </message>
    <message>
        <source>No preset</source>
        <translation>Nenhuma predefinição</translation>
    </message>
    <message>
        <source>%1 (changed)</source>
        <translation>%1 (alterada)</translation>
    </message>
</context>
</TS>
