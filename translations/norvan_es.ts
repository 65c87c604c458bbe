<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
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
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>Homepage</source>
        <translation>Sitio web</translation>
    </message>
    <message>
        <source>Licence</source>
        <translation>Licencia</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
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

Puede usar %1 de forma gratuita.

Puede entregar a otras personas el instalador sin modificar de %1 de forma gratuita, completo y junto con estas condiciones. Para venderlo, incluirlo con otro software o distribuir una copia modificada se necesita el consentimiento por escrito de %3.

Usted es responsable de lo que descarga con %1 y de respetar las condiciones de los sitios desde los que descarga y los derechos de los autores de lo que descarga.

%1 se proporciona &quot;tal cual&quot;, sin garantía de ningún tipo, expresa o implícita, incluidas, entre otras, las garantías de comerciabilidad, idoneidad para un fin determinado y no infracción. En ningún caso %3 será responsable de ninguna reclamación, daño u otra responsabilidad que se derive del programa o de su uso.</translation>
    </message>
</context>
<context>
    <name>TApplication</name>
    <message>
        <source>Unknown error.</source>
        <translation>Error desconocido.</translation>
    </message>
</context>
<context>
    <name>TBatchAddForm</name>
    <message>
        <source>Add Video Links in Batch</source>
        <translation>Agregar enlaces de vídeo por lotes</translation>
    </message>
    <message>
        <source>Please enter links below, one link per line.</source>
        <translation>Escriba los enlaces a continuación, uno por línea.</translation>
    </message>
    <message>
        <source>Links</source>
        <translation>Enlaces</translation>
    </message>
    <message>
        <source>Add</source>
        <comment>add the links typed</comment>
        <translation>Agregar</translation>
    </message>
    <message>
        <source>Please add links first.</source>
        <translation>Primero agregue enlaces.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
</context>
<context>
    <name>TClipboardWatch</name>
    <message>
        <source>The clipboard holds more than %1 MB of text; it was not read for links.</source>
        <translation>El portapapeles contiene más de %1 MB de texto; no se buscaron enlaces en él.</translation>
    </message>
    <message numerus="yes">
        <source>The clipboard holds more than %n links; they were not added.</source>
        <translation>
            <numerusform>El portapapeles contiene más de %n enlace; no se agregaron.</numerusform>
            <numerusform>El portapapeles contiene más de %n enlaces; no se agregaron.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TCommandExplanation</name>
    <message>
        <source>Defaults and settings</source>
        <translation>Valores predeterminados y configuración</translation>
    </message>
    <message>
        <source>Preset</source>
        <translation>Preajuste</translation>
    </message>
    <message>
        <source>Preset &quot;%1&quot;</source>
        <translation>Preajuste &quot;%1&quot;</translation>
    </message>
    <message>
        <source>This row</source>
        <translation>Esta fila</translation>
    </message>
    <message>
        <source>Extra options (Settings → Downloads)</source>
        <translation>Opciones adicionales (Configuración → Descargas)</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Formato</translation>
    </message>
    <message>
        <source>Subtitles</source>
        <translation>Subtítulos</translation>
    </message>
    <message>
        <source>Conversion</source>
        <translation>Conversión</translation>
    </message>
    <message>
        <source>Part of the video</source>
        <translation>Parte del vídeo</translation>
    </message>
    <message>
        <source>Tags</source>
        <translation>Etiquetas</translation>
    </message>
    <message>
        <source>Chapters</source>
        <translation>Capítulos</translation>
    </message>
    <message>
        <source>Cover picture</source>
        <translation>Imagen de portada</translation>
    </message>
    <message>
        <source>SponsorBlock</source>
        <translation>SponsorBlock</translation>
    </message>
    <message>
        <source>Output folder</source>
        <translation>Carpeta de salida</translation>
    </message>
    <message>
        <source>Speed limit</source>
        <translation>Límite de velocidad</translation>
    </message>
    <message>
        <source>Go on after errors</source>
        <translation>Continuar tras errores</translation>
    </message>
    <message>
        <source>Engine options</source>
        <translation>Opciones del motor</translation>
    </message>
    <message>
        <source>%1 · %2: %3</source>
        <translation>%1 · %2: %3</translation>
    </message>
    <message>
        <source>Set twice: %1 of %2 (&quot;%3&quot;) is left out; %4 sets it (&quot;%5&quot;).</source>
        <translation>Definido dos veces: se omite %1 de %2 (&quot;%3&quot;); %4 lo define (&quot;%5&quot;).</translation>
    </message>
    <message>
        <source>Set twice: %1 by %2 (&quot;%3&quot;) and by %4 (&quot;%5&quot;); the engine follows the latter.</source>
        <translation>Definido dos veces: %1 por %2 (&quot;%3&quot;) y por %4 (&quot;%5&quot;); el motor aplica el último.</translation>
    </message>
</context>
<context>
    <name>TCommandLineGenerator</name>
    <message>
        <source>off</source>
        <translation>desactivado</translation>
    </message>
    <message>
        <source>none</source>
        <translation>ninguno</translation>
    </message>
    <message>
        <source>none: youtube-dl cannot add them</source>
        <translation>ninguno: youtube-dl no puede agregarlos</translation>
    </message>
    <message>
        <source>none: youtube-dl cannot ask it</source>
        <translation>ninguno: youtube-dl no puede consultarlo</translation>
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
        <translation>Lote terminado: %1 completadas, %2 con errores</translation>
    </message>
    <message numerus="yes">
        <source>%n skipped</source>
        <translation>
            <numerusform>%n omitida</numerusform>
            <numerusform>%n omitidas</numerusform>
        </translation>
    </message>
    <message>
        <source>Downloaded: %1</source>
        <translation>Descargado: %1</translation>
    </message>
    <message>
        <source>Download failed: %1 — %2</source>
        <translation>Error en la descarga: %1 — %2</translation>
    </message>
</context>
<context>
    <name>TEncodingSelectionForm</name>
    <message>
        <source>Encoding Format Selection</source>
        <translation>Selección del formato de codificación</translation>
    </message>
    <message>
        <source>Convert to:</source>
        <translation>Convertir a:</translation>
    </message>
</context>
<context>
    <name>TEncodingTemplate</name>
    <message>
        <source>Do not convert</source>
        <translation>No convertir</translation>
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
        <translation>%1: más antiguo de lo que admiten las versiones actuales del motor</translation>
    </message>
    <message>
        <source>Download engine</source>
        <translation>Motor de descarga</translation>
    </message>
    <message>
        <source>%1 at %2 did not say what it is: %3</source>
        <translation>%1 en %2 no dijo qué es: %3</translation>
    </message>
    <message>
        <source>released on %1, more than half a year ago: the sites have changed since</source>
        <translation>publicado el %1, hace más de medio año: los sitios han cambiado desde entonces</translation>
    </message>
    <message>
        <source>released on %1, more than two months ago: an update may help</source>
        <translation>publicado el %1, hace más de dos meses: una actualización puede ayudar</translation>
    </message>
    <message>
        <source>JavaScript runtime</source>
        <translation>Entorno de ejecución de JavaScript</translation>
    </message>
    <message>
        <source>this engine release names none: update it</source>
        <translation>esta versión del motor no nombra ninguno: actualícelo</translation>
    </message>
    <message>
        <source>none found: some sites&apos; formats go missing without one</source>
        <translation>no se encontró ninguno: sin uno faltan formatos de algunos sitios</translation>
    </message>
    <message>
        <source>%1: too old for the engine</source>
        <translation>%1: demasiado antiguo para el motor</translation>
    </message>
    <message>
        <source>Challenge solver</source>
        <translation>Resolución de desafíos</translation>
    </message>
    <message>
        <source>not installed with this engine</source>
        <translation>no instalado con este motor</translation>
    </message>
    <message>
        <source>Impersonation</source>
        <translation>Suplantación de navegador</translation>
    </message>
    <message>
        <source>available</source>
        <translation>disponible</translation>
    </message>
    <message>
        <source>unavailable: sites that check the browser may refuse the engine</source>
        <translation>no disponible: los sitios que comprueban el navegador pueden rechazar el motor</translation>
    </message>
    <message>
        <source>Proof-of-origin tokens</source>
        <translation>Tokens de prueba de origen</translation>
    </message>
    <message>
        <source>no provider (few sites ask for one)</source>
        <translation>ningún proveedor (pocos sitios lo piden)</translation>
    </message>
    <message>
        <source>not found: video and audio that come apart cannot be joined</source>
        <translation>no encontrado: el vídeo y el audio que llegan por separado no se pueden unir</translation>
    </message>
    <message>
        <source>Output folder</source>
        <translation>Carpeta de salida</translation>
    </message>
    <message>
        <source>%1 cannot be written: choose another under Settings</source>
        <translation>No se puede escribir en %1: elija otra en Configuración</translation>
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
        <translation>del navegador %1</translation>
    </message>
    <message>
        <source>none chosen (sites that want you signed in will refuse)</source>
        <translation>ninguna elegida (los sitios que piden iniciar sesión la rechazarán)</translation>
    </message>
    <message>
        <source>%1 cannot be read</source>
        <translation>No se puede leer %1</translation>
    </message>
    <message>
        <source>%1: %2 cookies, %3 of them expired</source>
        <translation>%1: %2 cookies, %3 de ellas caducadas</translation>
    </message>
    <message>
        <source>Test with this link</source>
        <translation>Prueba con este enlace</translation>
    </message>
    <message>
        <source>the engine reads it: &quot;%1&quot;, %2 formats; a download would start</source>
        <translation>el motor lo lee: «%1», %2 formatos; una descarga empezaría</translation>
    </message>
    <message>
        <source>Runtimes found</source>
        <translation>Entornos de ejecución encontrados</translation>
    </message>
    <message>
        <source>handed to the engine: %1; on this computer: %2</source>
        <translation>entregado al motor: %1; en este equipo: %2</translation>
    </message>
    <message>
        <source>none</source>
        <translation>ninguno</translation>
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
        <translation>no se puede llegar a %1: %2</translation>
    </message>
    <message>
        <source>%1 for %2, %3 of them expired</source>
        <translation>%1 para %2, %3 de ellas caducadas</translation>
    </message>
</context>
<context>
    <name>TEngineHealthForm</name>
    <message>
        <source>Good</source>
        <translation>Correcto</translation>
    </message>
    <message>
        <source>Worth a look</source>
        <translation>Conviene revisarlo</translation>
    </message>
    <message>
        <source>Problem</source>
        <translation>Problema</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Actualizar</translation>
    </message>
    <message>
        <source>Switch to nightly</source>
        <translation>Cambiar a nightly</translation>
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
        <translation>Estado del motor</translation>
    </message>
    <message>
        <source>Copy report</source>
        <translation>Copiar informe</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Testing...</source>
        <translation>Probando...</translation>
    </message>
    <message>
        <source>Test with this &amp;link:</source>
        <translation>Probar con este &amp;enlace:</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Probar</translation>
    </message>
</context>
<context>
    <name>TEngineInUse</name>
    <message>
        <source>Question</source>
        <translation>Pregunta</translation>
    </message>
    <message>
        <source>%1 needs a JavaScript runtime for some sites. Install deno now?</source>
        <translation>%1 necesita un entorno de ejecución de JavaScript para algunos sitios. ¿Instalar deno ahora?</translation>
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
        <translation>Comentarios</translation>
    </message>
    <message>
        <source>Your email:</source>
        <translation>Su correo electrónico:</translation>
    </message>
    <message>
        <source>Your message:</source>
        <translation>Su mensaje:</translation>
    </message>
    <message>
        <source>Send the logs</source>
        <translation>Enviar los registros</translation>
    </message>
    <message>
        <source>Logs sent with your message</source>
        <translation>Registros que se envían con su mensaje</translation>
    </message>
    <message>
        <source>These files hold the links and titles of your videos and the names of your folders.</source>
        <translation>Estos archivos contienen los enlaces y títulos de sus vídeos y los nombres de sus carpetas.</translation>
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
        <translation>No se pudieron comprimir los registros.</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <comment>a packed file&apos;s name and its size</comment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>No log files.</source>
        <translation>No hay archivos de registro.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Please enter your email address.</source>
        <translation>Escriba su dirección de correo electrónico.</translation>
    </message>
    <message>
        <source>Please enter a valid email address.</source>
        <translation>Escriba una dirección de correo electrónico válida.</translation>
    </message>
    <message>
        <source>Please enter your message.</source>
        <translation>Escriba su mensaje.</translation>
    </message>
    <message>
        <source>Thank you for your feedback!</source>
        <translation>¡Gracias por sus comentarios!</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Operación correcta</translation>
    </message>
    <message>
        <source>There was a problem while sending your feedback. Please try again later.</source>
        <translation>Hubo un problema al enviar sus comentarios. Inténtelo de nuevo más tarde.</translation>
    </message>
</context>
<context>
    <name>TFileMoves</name>
    <message>
        <source>Finishing downloads...</source>
        <translation>Terminando las descargas...</translation>
    </message>
</context>
<context>
    <name>TFormatRule</name>
    <message>
        <source>Best audio</source>
        <translation>Mejor audio</translation>
    </message>
    <message>
        <source>Best audio %1</source>
        <translation>Mejor audio %1</translation>
    </message>
    <message>
        <source>Best video up to %1p</source>
        <translation>Mejor vídeo hasta %1p</translation>
    </message>
    <message>
        <source>Best video up to %1p %2</source>
        <translation>Mejor vídeo hasta %1p %2</translation>
    </message>
    <message>
        <source>Best video</source>
        <translation>Mejor vídeo</translation>
    </message>
    <message>
        <source>Best video %1</source>
        <translation>Mejor vídeo %1</translation>
    </message>
</context>
<context>
    <name>TFormatSelectionForm</name>
    <message>
        <source>Format Selection</source>
        <translation>Selección de formato</translation>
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
        <translation>No se pudieron trasladar las suscripciones guardadas en el mismo archivo: %1 Siguen en &quot;%2&quot;.</translation>
    </message>
</context>
<context>
    <name>TKeptRows</name>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
</context>
<context>
    <name>TLanguageNames</name>
    <message>
        <source>LANGUAGE_CODE</source>
        <comment>The code of the language of this translation as QLocale names it (de, fr, pt_BR): language names are shown and sorted in it</comment>
        <translation>es</translation>
    </message>
    <message>
        <source>No subtitles</source>
        <translation>Sin subtítulos</translation>
    </message>
</context>
<context>
    <name>TLogForm</name>
    <message>
        <source>Logs</source>
        <translation>Registros</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Save</source>
        <comment>save the logs to a file</comment>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Clear</source>
        <comment>empty the list of logs</comment>
        <translation>Borrar</translation>
    </message>
    <message>
        <source>Save Logs</source>
        <translation>Guardar registros</translation>
    </message>
    <message>
        <source>CSV Files (*.csv)</source>
        <comment>keep the pattern in brackets</comment>
        <translation>Archivos CSV (*.csv)</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Clear all logs?</source>
        <translation>¿Borrar todos los registros?</translation>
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
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Mensaje</translation>
    </message>
</context>
<context>
    <name>TMainForm</name>
    <message numerus="yes">
        <source>%n of these videos were downloaded before. Leave them out?</source>
        <translation>
            <numerusform>%n de estos vídeos ya se descargó antes. ¿Omitirlo?</numerusform>
            <numerusform>%n de estos vídeos ya se descargaron antes. ¿Omitirlos?</numerusform>
        </translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Pregunta</translation>
    </message>
    <message>
        <source>Adding video from clipboard...</source>
        <translation>Agregando vídeo desde el portapapeles...</translation>
    </message>
    <message>
        <source>Adding videos from clipboard...</source>
        <translation>Agregando vídeos desde el portapapeles...</translation>
    </message>
    <message>
        <source>Added the link copied to the clipboard.</source>
        <translation>Se agregó el enlace copiado al portapapeles.</translation>
    </message>
    <message>
        <source>The link copied to the clipboard was not added.</source>
        <translation>No se agregó el enlace copiado al portapapeles.</translation>
    </message>
    <message numerus="yes">
        <source>Added %1 of %n links copied to the clipboard.</source>
        <translation>
            <numerusform>Enlaces agregados: %1 de %n copiado al portapapeles.</numerusform>
            <numerusform>Enlaces agregados: %1 de %n copiados al portapapeles.</numerusform>
        </translation>
    </message>
    <message>
        <source> The log tells why.</source>
        <translation> El registro indica el motivo.</translation>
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
        <translation>Espere...</translation>
    </message>
    <message>
        <source>Norvan Video Downloader Export Files (*.nvf)</source>
        <translation>Archivos de exportación de Norvan Video Downloader (*.nvf)</translation>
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
        <translation>La información de sus vídeos se exportó a un archivo. Puede importarla más tarde.</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Operación correcta</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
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
        <translation>Exportar a texto</translation>
    </message>
    <message>
        <source>Text Files (*.txt)</source>
        <translation>Archivos de texto (*.txt)</translation>
    </message>
    <message>
        <source>Exporting links...</source>
        <translation>Exportando enlaces...</translation>
    </message>
    <message>
        <source>Import from text</source>
        <translation>Importar desde texto</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation>Archivos de texto (*.txt)</translation>
    </message>
    <message>
        <source>Please add link some links first.</source>
        <translation>Primero agregue algunos enlaces.</translation>
    </message>
    <message>
        <source>Unable to start batch download. Perhaps all items are already active.</source>
        <translation>No se puede iniciar la descarga por lotes. Quizá todos los elementos ya estén activos.</translation>
    </message>
    <message>
        <source>Stop batch downloads?</source>
        <translation>¿Detener las descargas por lotes?</translation>
    </message>
    <message>
        <source>Stop</source>
        <comment>the title of the question whether to stop the batch</comment>
        <translation>Detener</translation>
    </message>
    <message numerus="yes">
        <source>%n active download(s), Speed: %1/s</source>
        <translation>
            <numerusform>%n descarga activa, velocidad: %1/s</numerusform>
            <numerusform>%n descargas activas, velocidad: %1/s</numerusform>
        </translation>
    </message>
    <message>
        <source>Clear the list and remove all videos?</source>
        <translation>¿Vaciar la lista y quitar todos los vídeos?</translation>
    </message>
    <message>
        <source>Enter playlist / user link</source>
        <translation>Escriba el enlace de la lista de reproducción o del usuario</translation>
    </message>
    <message>
        <source>Adding playlist / user...</source>
        <translation>Agregando lista de reproducción / usuario...</translation>
    </message>
    <message>
        <source>Extracting playlist info</source>
        <translation>Obteniendo la información de la lista de reproducción</translation>
    </message>
    <message numerus="yes">
        <source>Found %n videos</source>
        <translation>
            <numerusform>Se encontró %n vídeo</numerusform>
            <numerusform>Se encontraron %n vídeos</numerusform>
        </translation>
    </message>
    <message>
        <source>Program found some links. Would you like to add them?</source>
        <translation>El programa encontró algunos enlaces. ¿Desea agregarlos?</translation>
    </message>
    <message>
        <source>Add Links</source>
        <translation>Agregar enlaces</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this?</source>
        <translation>¿Seguro que desea eliminar esto?</translation>
    </message>
    <message numerus="yes">
        <source>Are you sure you want to delete these %n videos?</source>
        <translation>
            <numerusform>¿Seguro que desea eliminar %n vídeo?</numerusform>
            <numerusform>¿Seguro que desea eliminar estos %n vídeos?</numerusform>
        </translation>
    </message>
    <message>
        <source>Adding videos in batch...</source>
        <translation>Agregando vídeos por lotes...</translation>
    </message>
    <message>
        <source>Enter link here:</source>
        <translation>Escriba el enlace aquí:</translation>
    </message>
    <message>
        <source>Enter video link</source>
        <translation>Escriba el enlace del vídeo</translation>
    </message>
    <message>
        <source>Adding video...</source>
        <translation>Agregando vídeo...</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirmar</translation>
    </message>
    <message>
        <source>Paste Link</source>
        <translation>Pegar enlace</translation>
    </message>
    <message>
        <source>Paste Playlist</source>
        <translation>Pegar lista de reproducción</translation>
    </message>
    <message>
        <source>Add Single Link</source>
        <translation>Agregar un enlace</translation>
    </message>
    <message>
        <source>Add Playlist / User</source>
        <translation>Agregar lista de reproducción / usuario</translation>
    </message>
    <message>
        <source>Add Links in Batch</source>
        <translation>Agregar enlaces por lotes</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Clear List</source>
        <translation>Vaciar lista</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Configuración</translation>
    </message>
    <message>
        <source>Logs</source>
        <translation>Registros</translation>
    </message>
    <message>
        <source>Output Folder</source>
        <translation>Carpeta de salida</translation>
    </message>
    <message>
        <source>Donate</source>
        <translation>Donar</translation>
    </message>
    <message>
        <source>Update download engine</source>
        <translation>Actualizar el motor de descarga</translation>
    </message>
    <message>
        <source>Send feedback</source>
        <translation>Enviar comentarios</translation>
    </message>
    <message>
        <source>Change log</source>
        <translation>Registro de cambios</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>As Single Video</source>
        <translation>Como vídeo individual</translation>
    </message>
    <message>
        <source>As Playlist</source>
        <translation>Como lista de reproducción</translation>
    </message>
    <message>
        <source>Add Link</source>
        <translation>Agregar enlace</translation>
    </message>
    <message>
        <source>Download Folder</source>
        <translation>Carpeta de descargas</translation>
    </message>
    <message>
        <source>Download All</source>
        <translation>Descargar todo</translation>
    </message>
    <message>
        <source>Stop All</source>
        <translation>Detener todo</translation>
    </message>
    <message>
        <source>Links</source>
        <translation>Enlaces</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Agregar</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>0 active downloads, Speed: N/A</source>
        <translation>0 descargas activas, velocidad: N/D</translation>
    </message>
    <message>
        <source>Add playlist</source>
        <translation>Agregar lista de reproducción</translation>
    </message>
    <message numerus="yes">
        <source>Download these %n videos with:</source>
        <translation>
            <numerusform>Descargar %n vídeo con:</numerusform>
            <numerusform>Descargar estos %n vídeos con:</numerusform>
        </translation>
    </message>
    <message>
        <source>Subscribe...</source>
        <translation>Suscribirse...</translation>
    </message>
    <message>
        <source>Subscriptions...</source>
        <translation>Suscripciones...</translation>
    </message>
    <message>
        <source>Looking at the download engine...</source>
        <translation>Examinando el motor de descarga...</translation>
    </message>
    <message>
        <source>Engine health</source>
        <translation>Estado del motor</translation>
    </message>
</context>
<context>
    <name>TPresetCheck</name>
    <message>
        <source>its id is not one the program gives.</source>
        <translation>su identificador no es uno de los que asigna el programa.</translation>
    </message>
    <message>
        <source>its format is neither video nor audio.</source>
        <translation>su formato no es ni de vídeo ni de audio.</translation>
    </message>
    <message>
        <source>its highest picture is no height.</source>
        <translation>su altura máxima de imagen no es una altura válida.</translation>
    </message>
    <message>
        <source>its container is not one the program knows.</source>
        <translation>su contenedor no es uno de los que conoce el programa.</translation>
    </message>
    <message numerus="yes">
        <source>it names more than %n subtitle languages.</source>
        <translation>
            <numerusform>indica más de %n idioma de subtítulos.</numerusform>
            <numerusform>indica más de %n idiomas de subtítulos.</numerusform>
        </translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no subtitle language.</source>
        <translation>&quot;%1&quot; no es un idioma de subtítulos.</translation>
    </message>
    <message>
        <source>its part of the video does not begin before it ends.</source>
        <translation>su parte del vídeo no empieza antes de terminar.</translation>
    </message>
    <message>
        <source>it names SponsorBlock categories the service does not know.</source>
        <translation>indica categorías de SponsorBlock que el servicio no conoce.</translation>
    </message>
    <message>
        <source>its output folder is not a whole path.</source>
        <translation>su carpeta de salida no es una ruta completa.</translation>
    </message>
    <message numerus="yes">
        <source>its extra engine options are longer than %n characters.</source>
        <translation>
            <numerusform>sus opciones adicionales del motor tienen más de %n carácter.</numerusform>
            <numerusform>sus opciones adicionales del motor tienen más de %n caracteres.</numerusform>
        </translation>
    </message>
    <message>
        <source>A preset cannot be used: %1</source>
        <translation>No se puede usar un preajuste: %1</translation>
    </message>
    <message>
        <source>The preset &quot;%1&quot; cannot be used: %2</source>
        <translation>No se puede usar el preajuste &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>its output folder is not a whole path without &quot;..&quot;</source>
        <translation>su carpeta de salida no es una ruta completa sin &quot;..&quot;</translation>
    </message>
    <message>
        <source>its output folder lies on the network</source>
        <translation>su carpeta de salida está en la red</translation>
    </message>
    <message>
        <source>its output folder is a folder of the system or a hidden one</source>
        <translation>su carpeta de salida es una carpeta del sistema o una oculta</translation>
    </message>
    <message>
        <source>its output folder is not one you can write to</source>
        <translation>no puede escribir en su carpeta de salida</translation>
    </message>
</context>
<context>
    <name>TPresetList</name>
    <message>
        <source>Video (best)</source>
        <translation>Vídeo (mejor calidad)</translation>
    </message>
    <message>
        <source>Audio only</source>
        <translation>Solo audio</translation>
    </message>
    <message>
        <source>Video 720p with subtitles</source>
        <translation>Vídeo 720p con subtítulos</translation>
    </message>
    <message>
        <source>A preset needs a name.</source>
        <translation>Un preajuste necesita un nombre.</translation>
    </message>
    <message numerus="yes">
        <source>The name of a preset is at most %n characters long.</source>
        <translation>
            <numerusform>El nombre de un preajuste tiene como máximo %n carácter.</numerusform>
            <numerusform>El nombre de un preajuste tiene como máximo %n caracteres.</numerusform>
        </translation>
    </message>
    <message>
        <source>The name of a preset holds no control characters.</source>
        <translation>El nombre de un preajuste no contiene caracteres de control.</translation>
    </message>
    <message>
        <source>A preset named &quot;%1&quot; exists already.</source>
        <translation>Ya existe un preajuste llamado &quot;%1&quot;.</translation>
    </message>
    <message numerus="yes">
        <source>There can be at most %n presets.</source>
        <translation>
            <numerusform>Puede haber como máximo %n preajuste.</numerusform>
            <numerusform>Puede haber como máximo %n preajustes.</numerusform>
        </translation>
    </message>
    <message>
        <source>The preset is gone.</source>
        <translation>El preajuste ya no existe.</translation>
    </message>
    <message>
        <source>%1 (copy)</source>
        <translation>%1 (copia)</translation>
    </message>
    <message>
        <source>%1 (copy %2)</source>
        <translation>%1 (copia %2)</translation>
    </message>
    <message>
        <source>The last preset cannot be deleted.</source>
        <translation>No se puede eliminar el último preajuste.</translation>
    </message>
</context>
<context>
    <name>TPresetSelectionForm</name>
    <message>
        <source>Preset Selection</source>
        <translation>Selección de preajuste</translation>
    </message>
    <message>
        <source>Preset:</source>
        <translation>Preajuste:</translation>
    </message>
</context>
<context>
    <name>TPresetStore</name>
    <message>
        <source>It holds no preset.</source>
        <translation>No contiene ningún preajuste.</translation>
    </message>
    <message>
        <source>The presets (&quot;%1&quot;) could not be read: %2 The file was left as it is; until the next start the built-in presets serve and changes are not kept.</source>
        <translation>No se pudieron leer los preajustes (&quot;%1&quot;): %2 El archivo se dejó tal como está; hasta el próximo inicio se usan los preajustes integrados y los cambios no se guardan.</translation>
    </message>
    <message>
        <source>The presets could not be read: %1 The file was set aside as &quot;%2&quot;. The built-in presets take its place.</source>
        <translation>No se pudieron leer los preajustes: %1 El archivo se guardó aparte como &quot;%2&quot;. Los preajustes integrados ocupan su lugar.</translation>
    </message>
    <message>
        <source>The presets could not be read: %1 It could not be set aside as &quot;%2&quot;; until the next start the built-in presets serve and changes are not kept.</source>
        <translation>No se pudieron leer los preajustes: %1 No se pudo guardar aparte como &quot;%2&quot;; hasta el próximo inicio se usan los preajustes integrados y los cambios no se guardan.</translation>
    </message>
    <message>
        <source>The presets are not kept in this run: &quot;%1&quot; could not be read and is not written over.</source>
        <translation>Los preajustes no se guardan en esta sesión: no se pudo leer &quot;%1&quot; y no se sobrescribe.</translation>
    </message>
    <message>
        <source>A preset must be the default.</source>
        <translation>Un preajuste debe ser el predeterminado.</translation>
    </message>
    <message>
        <source>The presets of &quot;%1&quot; cannot be imported: %2</source>
        <translation>No se pueden importar los preajustes de &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Preset &quot;%1&quot;:</source>
        <translation>Preajuste &quot;%1&quot;:</translation>
    </message>
    <message>
        <source>    Extra engine options: %1</source>
        <translation>    Opciones adicionales del motor: %1</translation>
    </message>
    <message>
        <source>    Output folder: %1</source>
        <translation>    Carpeta de salida: %1</translation>
    </message>
    <message>
        <source>        Not taken: %1.</source>
        <translation>        No se toma: %1.</translation>
    </message>
</context>
<context>
    <name>TPresetsFile</name>
    <message>
        <source>It is larger than %1 KB.</source>
        <translation>Ocupa más de %1 KB.</translation>
    </message>
    <message>
        <source>It holds more values, or values nested deeper, than a presets file does.</source>
        <translation>Contiene más valores, o valores anidados a más profundidad, que un archivo de preajustes.</translation>
    </message>
    <message>
        <source>It is not a presets file: the text is not JSON.</source>
        <translation>No es un archivo de preajustes: el texto no es JSON.</translation>
    </message>
    <message>
        <source>It is not a presets file.</source>
        <translation>No es un archivo de preajustes.</translation>
    </message>
    <message>
        <source>It was written by a newer version of the program.</source>
        <translation>Lo escribió una versión más reciente del programa.</translation>
    </message>
    <message numerus="yes">
        <source>It holds more than %n presets.</source>
        <translation>
            <numerusform>Contiene más de %n preajuste.</numerusform>
            <numerusform>Contiene más de %n preajustes.</numerusform>
        </translation>
    </message>
    <message>
        <source>Preset %1 is not one the program writes.</source>
        <translation>El preajuste %1 no es de los que escribe el programa.</translation>
    </message>
    <message>
        <source>Two presets have the id &quot;%1&quot;.</source>
        <translation>Dos preajustes tienen el identificador &quot;%1&quot;.</translation>
    </message>
</context>
<context>
    <name>TPresetsPage</name>
    <message>
        <source>Presets</source>
        <translation>Preajustes</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Agregar</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Duplicar</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Make default</source>
        <translation>Establecer como predeterminado</translation>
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
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Formato</translation>
    </message>
    <message>
        <source>First in the preferred order</source>
        <translation>El primero en el orden preferido</translation>
    </message>
    <message>
        <source>Best video</source>
        <translation>Mejor vídeo</translation>
    </message>
    <message>
        <source>Best audio</source>
        <translation>Mejor audio</translation>
    </message>
    <message>
        <source>Up to (lines)</source>
        <translation>Hasta (líneas)</translation>
    </message>
    <message>
        <source>Any</source>
        <translation>Cualquiera</translation>
    </message>
    <message>
        <source>Container</source>
        <translation>Contenedor</translation>
    </message>
    <message>
        <source>No subtitles</source>
        <translation>Sin subtítulos</translation>
    </message>
    <message>
        <source>Subtitle languages</source>
        <translation>Idiomas de subtítulos</translation>
    </message>
    <message>
        <source>as in the settings, or e.g. en, de</source>
        <translation>como en la configuración, o p. ej. en, de</translation>
    </message>
    <message>
        <source>Output folder</source>
        <translation>Carpeta de salida</translation>
    </message>
    <message>
        <source>as in the settings</source>
        <translation>como en la configuración</translation>
    </message>
    <message>
        <source>Extra engine options</source>
        <translation>Opciones adicionales del motor</translation>
    </message>
    <message>
        <source>Save preset</source>
        <translation>Guardar preajuste</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nombre:</translation>
    </message>
    <message>
        <source>Format:</source>
        <translation>Formato:</translation>
    </message>
    <message>
        <source>Up to (lines):</source>
        <translation>Hasta (líneas):</translation>
    </message>
    <message>
        <source>Container:</source>
        <translation>Contenedor:</translation>
    </message>
    <message>
        <source>Subtitles:</source>
        <translation>Subtítulos:</translation>
    </message>
    <message>
        <source>Languages:</source>
        <translation>Idiomas:</translation>
    </message>
    <message>
        <source>Output folder:</source>
        <translation>Carpeta de salida:</translation>
    </message>
    <message>
        <source>Extra engine options:</source>
        <translation>Opciones adicionales del motor:</translation>
    </message>
    <message>
        <source>%1 (default)</source>
        <translation>%1 (predeterminado)</translation>
    </message>
    <message>
        <source>The presets could not be saved: %1</source>
        <translation>No se pudieron guardar los preajustes: %1</translation>
    </message>
    <message>
        <source>New preset</source>
        <translation>Nuevo preajuste</translation>
    </message>
    <message>
        <source>Delete the preset &quot;%1&quot;? Rows that follow it keep their choices.</source>
        <translation>¿Eliminar el preajuste &quot;%1&quot;? Las filas que lo siguen conservan sus opciones.</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirmar</translation>
    </message>
    <message>
        <source>Export presets</source>
        <translation>Exportar preajustes</translation>
    </message>
    <message>
        <source>The presets could not be exported: %1</source>
        <translation>No se pudieron exportar los preajustes: %1</translation>
    </message>
    <message>
        <source>Import presets</source>
        <translation>Importar preajustes</translation>
    </message>
    <message>
        <source>The presets could not be imported: %1</source>
        <translation>No se pudieron importar los preajustes: %1</translation>
    </message>
    <message>
        <source>The file holds no preset that is not here already.</source>
        <translation>El archivo no contiene ningún preajuste que no esté ya aquí.</translation>
    </message>
    <message>
        <source>Imported: %1</source>
        <translation>Importados: %1</translation>
    </message>
    <message>
        <source>The file leaves out extra engine options that may carry secrets or are not passed on to the engine, of: %1</source>
        <translation>El archivo omite opciones adicionales del motor que pueden contener secretos o que no se pasan al motor, de: %1</translation>
    </message>
    <message>
        <source>Import the presets without these parts</source>
        <translation>Importar los preajustes sin estas partes</translation>
    </message>
    <message>
        <source>Import the presets with these parts</source>
        <translation>Importar los preajustes con estas partes</translation>
    </message>
    <message>
        <source>These presets carry parts that act beyond their choices:

%1</source>
        <translation>Estos preajustes llevan partes que actúan más allá de sus opciones:

%1</translation>
    </message>
</context>
<context>
    <name>TProgressForm</name>
    <message>
        <source>Progress</source>
        <comment>the window of a long operation</comment>
        <translation>Progreso</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Anular</translation>
    </message>
    <message>
        <source>Progress</source>
        <comment>the bar of a long operation</comment>
        <translation>Progreso</translation>
    </message>
</context>
<context>
    <name>TQueueHeldBanner</name>
    <message>
        <source>Downloads are waiting. %1</source>
        <translation>Las descargas esperan. %1</translation>
    </message>
    <message>
        <source>Use cookies from a browser…</source>
        <translation>Usar las cookies de un navegador…</translation>
    </message>
    <message>
        <source>Update the engine</source>
        <translation>Actualizar el motor</translation>
    </message>
    <message>
        <source>Try the nightly engine for now</source>
        <translation>Probar por ahora el motor nightly</translation>
    </message>
    <message>
        <source>Waiting until %1…</source>
        <translation>Esperando hasta las %1…</translation>
    </message>
    <message>
        <source>Wait and try again at %1</source>
        <translation>Esperar y volver a intentarlo a las %1</translation>
    </message>
    <message>
        <source>Engine health…</source>
        <translation>Estado del motor…</translation>
    </message>
</context>
<context>
    <name>TSelectionForm</name>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>TSession</name>
    <message>
        <source>Unable to access temp folder.</source>
        <translation>No se puede acceder a la carpeta temporal.</translation>
    </message>
    <message>
        <source>Unable to access appdata folder.</source>
        <translation>No se puede acceder a la carpeta de datos de la aplicación.</translation>
    </message>
    <message>
        <source>Unable to access appdata folder2.</source>
        <translation>No se puede acceder a la carpeta de datos de la aplicación (2).</translation>
    </message>
    <message>
        <source>Fatal Error</source>
        <translation>Error grave</translation>
    </message>
    <message>
        <source>These extra engine options (Settings → Downloads) are no longer passed on to the engine, and the downloads go on without them:

%1</source>
        <translation>Estas opciones adicionales del motor (Configuración → Descargas) ya no se pasan al motor, y las descargas siguen sin ellas:

%1</translation>
    </message>
</context>
<context>
    <name>TSettingsForm</name>
    <message>
        <source>Your password is kept in the system credential store.</source>
        <translation>Su contraseña se guarda en el almacén de credenciales del sistema.</translation>
    </message>
    <message>
        <source>Your password is kept in the settings file, which only your user account can read.</source>
        <translation>Su contraseña se guarda en el archivo de configuración, que solo su cuenta de usuario puede leer.</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Configuración</translation>
    </message>
    <message>
        <source>Pages</source>
        <comment>the list of the settings&apos; pages</comment>
        <translation>Páginas</translation>
    </message>
    <message>
        <source>none found</source>
        <comment>no JavaScript runtime</comment>
        <translation>no se encontró ninguno</translation>
    </message>
    <message>
        <source>Reset</source>
        <comment>all settings to their defaults</comment>
        <translation>Restablecer</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>The cookies file &quot;%1&quot; does not exist. Choose an existing file or leave the field empty.</source>
        <translation>El archivo de cookies &quot;%1&quot; no existe. Elija un archivo existente o deje el campo vacío.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Extra engine options: %1</source>
        <translation>Opciones adicionales del motor: %1</translation>
    </message>
    <message>
        <source>Reset all settings to defaults?</source>
        <translation>¿Restablecer toda la configuración a los valores predeterminados?</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirmar</translation>
    </message>
    <message>
        <source>Cookies file</source>
        <translation>Archivo de cookies</translation>
    </message>
    <message>
        <source>Cookies files (*.txt);;All files (*)</source>
        <translation>Archivos de cookies (*.txt);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>JavaScript runtime: %1</source>
        <translation>Entorno de ejecución de JavaScript: %1</translation>
    </message>
    <message>
        <source>Output Folder</source>
        <translation>Carpeta de salida</translation>
    </message>
    <message>
        <source>Forget every video downloaded before? No video shows as downloaded before then, and playlists offer all their videos again.</source>
        <translation>¿Olvidar todos los vídeos descargados anteriormente? Ningún vídeo se mostrará como descargado antes y las listas de reproducción volverán a ofrecer todos sus vídeos.</translation>
    </message>
    <message>
        <source>Presets</source>
        <translation>Preajustes</translation>
    </message>
</context>
<context>
    <name>TSettingsPages</name>
    <message>
        <source>Keep</source>
        <translation>Conservar</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Quitar</translation>
    </message>
    <message>
        <source>Mark as chapter</source>
        <translation>Marcar como capítulo</translation>
    </message>
    <message>
        <source>General</source>
        <comment>a page of the settings</comment>
        <translation>General</translation>
    </message>
    <message>
        <source>Format Preferences</source>
        <translation>Preferencias de formato</translation>
    </message>
    <message>
        <source>Downloads</source>
        <translation>Descargas</translation>
    </message>
    <message>
        <source>Cookies</source>
        <translation>Cookies</translation>
    </message>
    <message>
        <source>Files</source>
        <comment>a page of the settings</comment>
        <translation>Archivos</translation>
    </message>
    <message>
        <source>SponsorBlock</source>
        <translation>SponsorBlock</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Cuenta</translation>
    </message>
    <message>
        <source>Check program updates at start</source>
        <translation>Buscar actualizaciones del programa al iniciar</translation>
    </message>
    <message>
        <source>Check download engine updates at start</source>
        <translation>Buscar actualizaciones del motor de descarga al iniciar</translation>
    </message>
    <message>
        <source>Stable</source>
        <comment>the channel of engine updates</comment>
        <translation>Estable</translation>
    </message>
    <message>
        <source>Nightly</source>
        <comment>the channel of engine updates</comment>
        <translation>Diaria</translation>
    </message>
    <message>
        <source>Engine updates:</source>
        <translation>Actualizaciones del motor:</translation>
    </message>
    <message>
        <source>Keep the list between starts</source>
        <translation>Conservar la lista entre inicios</translation>
    </message>
    <message>
        <source>Notify when downloads end</source>
        <translation>Notificar cuando terminen las descargas</translation>
    </message>
    <message>
        <source>Add links copied to the clipboard</source>
        <translation>Agregar los enlaces copiados al portapapeles</translation>
    </message>
    <message>
        <source>Associate Project File Types</source>
        <translation>Asociar tipos de archivo del proyecto</translation>
    </message>
    <message>
        <source>Light</source>
        <comment>a look of the program</comment>
        <translation>Claro</translation>
    </message>
    <message>
        <source>Dark</source>
        <comment>a look of the program</comment>
        <translation>Oscuro</translation>
    </message>
    <message>
        <source>Skin:</source>
        <translation>Tema:</translation>
    </message>
    <message>
        <source>System default</source>
        <translation>Predeterminado del sistema</translation>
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
        <translation>Bajar</translation>
    </message>
    <message>
        <source>Show preview image</source>
        <translation>Mostrar imagen de vista previa</translation>
    </message>
    <message>
        <source>Prefered Subtitle Language:</source>
        <translation>Idioma de subtítulos preferido:</translation>
    </message>
    <message>
        <source>Prefered format order:</source>
        <translation>Orden de formatos preferido:</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Choose output folder</source>
        <translation>Elegir carpeta de salida</translation>
    </message>
    <message>
        <source>Overwrite</source>
        <comment>what to do with a file of the same name</comment>
        <translation>Sobrescribir</translation>
    </message>
    <message>
        <source>Add index to file name</source>
        <translation>Agregar un índice al nombre del archivo</translation>
    </message>
    <message>
        <source>Skip download</source>
        <translation>Omitir la descarga</translation>
    </message>
    <message>
        <source>Forget downloaded videos</source>
        <translation>Olvidar vídeos descargados</translation>
    </message>
    <message>
        <source>Remember downloaded videos</source>
        <translation>Recordar vídeos descargados</translation>
    </message>
    <message>
        <source>Parallel Download Count:</source>
        <translation>Número de descargas en paralelo:</translation>
    </message>
    <message>
        <source>Output Folder:</source>
        <translation>Carpeta de salida:</translation>
    </message>
    <message>
        <source>Overwrite option:</source>
        <translation>Opción de sobrescritura:</translation>
    </message>
    <message>
        <source>Download Speed Limit:</source>
        <translation>Límite de velocidad de descarga:</translation>
    </message>
    <message>
        <source>(KB per second, 0 = no limit)</source>
        <translation>(KB por segundo, 0 = sin límite)</translation>
    </message>
    <message>
        <source>End a stalled download after:</source>
        <translation>Terminar una descarga estancada tras:</translation>
    </message>
    <message>
        <source>(minutes without progress, 0 = never)</source>
        <translation>(minutos sin progreso, 0 = nunca)</translation>
    </message>
    <message>
        <source>Proxy:</source>
        <translation>Proxy:</translation>
    </message>
    <message>
        <source>Download engine:</source>
        <translation>Motor de descarga:</translation>
    </message>
    <message>
        <source>Pause between requests (for sites that limit you)</source>
        <translation>Pausa entre solicitudes (para sitios que imponen límites)</translation>
    </message>
    <message>
        <source>Extra engine options:</source>
        <translation>Opciones adicionales del motor:</translation>
    </message>
    <message>
        <source>The engine&apos;s own config files are not read: put such options under Extra engine options.</source>
        <translation>No se leen los archivos de configuración propios del motor: ponga esas opciones en Opciones adicionales del motor.</translation>
    </message>
    <message>
        <source>Install deno</source>
        <translation>Instalar deno</translation>
    </message>
    <message>
        <source>None</source>
        <comment>no browser&apos;s cookies</comment>
        <translation>Ninguno</translation>
    </message>
    <message>
        <source>default profile</source>
        <translation>perfil predeterminado</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Examinar...</translation>
    </message>
    <message>
        <source>Choose cookies file</source>
        <translation>Elegir archivo de cookies</translation>
    </message>
    <message>
        <source>Cookies from browser:</source>
        <translation>Cookies del navegador:</translation>
    </message>
    <message>
        <source>Profile:</source>
        <translation>Perfil:</translation>
    </message>
    <message>
        <source>Cookies file:</source>
        <translation>Archivo de cookies:</translation>
    </message>
    <message>
        <source>Chapters</source>
        <translation>Capítulos</translation>
    </message>
    <message>
        <source>One file per chapter</source>
        <translation>Un archivo por capítulo</translation>
    </message>
    <message>
        <source>Beside the whole file, each chapter in a file of its own, named &quot;&lt;title&gt; - &lt;number&gt; &lt;chapter&gt;&quot;, in the output folder.</source>
        <translation>Además del archivo completo, cada capítulo en un archivo propio, llamado &quot;&lt;título&gt; - &lt;número&gt; &lt;capítulo&gt;&quot;, en la carpeta de salida.</translation>
    </message>
    <message>
        <source>Embed chapters</source>
        <translation>Incrustar capítulos</translation>
    </message>
    <message>
        <source>Tags and picture</source>
        <translation>Etiquetas e imagen</translation>
    </message>
    <message>
        <source>Put the preview picture into the file</source>
        <translation>Incrustar la imagen de vista previa en el archivo</translation>
    </message>
    <message>
        <source>For the files that take a picture: MP4, M4A, MP3, FLAC, MKV and MKA.</source>
        <translation>Para los archivos que admiten imagen: MP4, M4A, MP3, FLAC, MKV y MKA.</translation>
    </message>
    <message>
        <source>Write title, artist, date and description into the file</source>
        <translation>Escribir título, artista, fecha y descripción en el archivo</translation>
    </message>
    <message>
        <source>The segments come from the SponsorBlock service, which knows the videos of some sites only; for the others a row says that SponsorBlock was not applied.</source>
        <translation>Los segmentos vienen del servicio SponsorBlock, que solo conoce los vídeos de algunos sitios; para los demás, la fila indica que no se aplicó SponsorBlock.</translation>
    </message>
    <message>
        <source>youtube-dl cannot do this: choose yt-dlp on the Downloads page.</source>
        <translation>youtube-dl no puede hacer esto: elija yt-dlp en la página Descargas.</translation>
    </message>
    <message>
        <source>User user name and password</source>
        <translation>Usar nombre de usuario y contraseña</translation>
    </message>
    <message>
        <source>User name:</source>
        <translation>Nombre de usuario:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Contraseña:</translation>
    </message>
    <message>
        <source>%1:</source>
        <comment>a SponsorBlock category</comment>
        <translation>%1:</translation>
    </message>
    <message>
        <source>Your own options for the engine, written as on a command line; quotes keep words together. Only options for speed, retries, pauses, formats, headers and what goes into the file are passed on, each by its whole name.</source>
        <translation>Sus propias opciones para el motor, escritas como en una línea de órdenes; las comillas mantienen juntas las palabras. Solo se pasan las opciones de velocidad, reintentos, pausas, formatos, cabeceras y contenido del archivo, cada una con su nombre completo.</translation>
    </message>
</context>
<context>
    <name>TSponsorBlock</name>
    <message>
        <source>Sponsor</source>
        <translation>Patrocinio</translation>
    </message>
    <message>
        <source>Intro</source>
        <translation>Introducción</translation>
    </message>
    <message>
        <source>Outro and credits</source>
        <translation>Cierre y créditos</translation>
    </message>
    <message>
        <source>Self-promotion</source>
        <translation>Autopromoción</translation>
    </message>
    <message>
        <source>Preview and recap</source>
        <translation>Avance y resumen</translation>
    </message>
    <message>
        <source>Filler</source>
        <translation>Relleno</translation>
    </message>
    <message>
        <source>Interaction reminder</source>
        <translation>Recordatorio de interacción</translation>
    </message>
    <message>
        <source>Non-music part of a music video</source>
        <translation>Parte no musical de un vídeo musical</translation>
    </message>
</context>
<context>
    <name>TSubscribeForm</name>
    <message>
        <source>Subscription</source>
        <translation>Suscripción</translation>
    </message>
    <message>
        <source>Subscribe</source>
        <translation>Suscribirse</translation>
    </message>
    <message>
        <source>&amp;Channel or playlist:</source>
        <translation>&amp;Canal o lista de reproducción:</translation>
    </message>
    <message>
        <source>Channel or playlist</source>
        <translation>Canal o lista de reproducción</translation>
    </message>
    <message>
        <source>https://...</source>
        <translation>https://...</translation>
    </message>
    <message>
        <source>&amp;Preset:</source>
        <translation>&amp;Preajuste:</translation>
    </message>
    <message>
        <source>No preset</source>
        <translation>Sin preajuste</translation>
    </message>
    <message>
        <source>Preset</source>
        <translation>Preajuste</translation>
    </message>
    <message>
        <source>&amp;Look every:</source>
        <translation>Co&amp;mprobar cada:</translation>
    </message>
    <message>
        <source>Look every</source>
        <translation>Comprobar cada</translation>
    </message>
    <message>
        <source>hours</source>
        <translation>horas</translation>
    </message>
    <message>
        <source>days</source>
        <translation>días</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Unidad</translation>
    </message>
    <message>
        <source>First look:</source>
        <translation>Primera comprobación:</translation>
    </message>
    <message>
        <source>Start from now</source>
        <translation>Empezar a partir de ahora</translation>
    </message>
    <message>
        <source>Take the latest</source>
        <translation>Incluir los últimos</translation>
    </message>
    <message>
        <source> videos</source>
        <translation> vídeos</translation>
    </message>
    <message>
        <source>Number of the latest videos</source>
        <translation>Número de últimos vídeos</translation>
    </message>
    <message>
        <source>Download new videos at once</source>
        <translation>Descargar los vídeos nuevos de inmediato</translation>
    </message>
    <message>
        <source>Take recordings of livestreams</source>
        <translation>Incluir grabaciones de transmisiones en directo</translation>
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
            <numerusform>El listado tardó más de %n minuto y se detuvo.</numerusform>
            <numerusform>El listado tardó más de %n minutos y se detuvo.</numerusform>
        </translation>
    </message>
    <message>
        <source>The subscriptions cannot be read: %1</source>
        <translation>No se pueden leer las suscripciones: %1</translation>
    </message>
    <message>
        <source>The download engine could not be started: %1</source>
        <translation>No se pudo iniciar el motor de descarga: %1</translation>
    </message>
    <message>
        <source>The site takes no more requests for now (%1). No subscription is checked again until the program starts anew.</source>
        <translation>El sitio no acepta más solicitudes por ahora (%1). No se vuelve a comprobar ninguna suscripción hasta el próximo inicio del programa.</translation>
    </message>
    <message>
        <source>%1 The engine said: %2</source>
        <translation>%1 El motor indicó: %2</translation>
    </message>
    <message>
        <source>The listing failed: %1</source>
        <translation>Error en el listado: %1</translation>
    </message>
    <message>
        <source>This link lists playlists rather than videos: subscribe to one of them, such as the channel&apos;s videos.</source>
        <translation>Este enlace muestra listas de reproducción en lugar de vídeos: suscríbase a una de ellas, como la de los vídeos del canal.</translation>
    </message>
    <message>
        <source>What the check found could not be kept: %1</source>
        <translation>No se pudo guardar lo que encontró la comprobación: %1</translation>
    </message>
    <message>
        <source>The check failed: %1</source>
        <translation>Error en la comprobación: %1</translation>
    </message>
</context>
<context>
    <name>TSubscriptionRows</name>
    <message numerus="yes">
        <source>%n new video(s) from %1</source>
        <translation>
            <numerusform>%n vídeo nuevo de %1</numerusform>
            <numerusform>%n vídeos nuevos de %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TSubscriptions</name>
    <message>
        <source>The subscriptions cannot be read: %1</source>
        <translation>No se pueden leer las suscripciones: %1</translation>
    </message>
    <message numerus="yes">
        <source>The program keeps at most %n subscription(s).</source>
        <translation>
            <numerusform>El programa guarda como máximo %n suscripción.</numerusform>
            <numerusform>El programa guarda como máximo %n suscripciones.</numerusform>
        </translation>
    </message>
    <message>
        <source>The subscription cannot be kept: %1</source>
        <translation>No se puede guardar la suscripción: %1</translation>
    </message>
    <message>
        <source>The subscription cannot be removed: %1</source>
        <translation>No se puede quitar la suscripción: %1</translation>
    </message>
    <message>
        <source>The new videos of the subscriptions cannot be read: %1</source>
        <translation>No se pueden leer los vídeos nuevos de las suscripciones: %1</translation>
    </message>
    <message>
        <source>The new videos taken cannot be noted: %1</source>
        <translation>No se pueden registrar los vídeos nuevos recogidos: %1</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no link of a channel or playlist.</source>
        <translation>&quot;%1&quot; no es un enlace de un canal ni de una lista de reproducción.</translation>
    </message>
    <message>
        <source>You are subscribed to &quot;%1&quot; already.</source>
        <translation>Ya está suscrito a &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>The subscription is gone.</source>
        <translation>La suscripción ya no existe.</translation>
    </message>
</context>
<context>
    <name>TSubscriptionsFile</name>
    <message numerus="yes">
        <source>It holds more than %n subscription(s).</source>
        <translation>
            <numerusform>Contiene más de %n suscripción.</numerusform>
            <numerusform>Contiene más de %n suscripciones.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n entry(s) of the file were left out, the last because %1.</source>
        <translation>
            <numerusform>Se omitió %n entrada del archivo, porque %1.</numerusform>
            <numerusform>Se omitieron %n entradas del archivo; la última, porque %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>an entry is no object</source>
        <translation>una entrada no es un objeto</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no web link</source>
        <translation>&quot;%1&quot; no es un enlace web</translation>
    </message>
    <message>
        <source>a value of &quot;%1&quot; is of the wrong kind</source>
        <translation>un valor de &quot;%1&quot; es de un tipo incorrecto</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be read: %2</source>
        <translation>No se puede leer &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is larger than %2 KB: it is no file of subscriptions.</source>
        <translation>&quot;%1&quot; ocupa más de %2 KB: no es un archivo de suscripciones.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be imported: %2</source>
        <translation>No se puede importar &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>It is no file of subscriptions.</source>
        <translation>No es un archivo de suscripciones.</translation>
    </message>
    <message>
        <source>It holds more, or deeper, than a file of subscriptions does.</source>
        <translation>Contiene más valores, o valores anidados a más profundidad, que un archivo de suscripciones.</translation>
    </message>
    <message>
        <source>It names no version.</source>
        <translation>No indica ninguna versión.</translation>
    </message>
    <message>
        <source>It was written by a newer version of the program.</source>
        <translation>Lo escribió una versión más reciente del programa.</translation>
    </message>
</context>
<context>
    <name>TSubscriptionsForm</name>
    <message>
        <source>Subscriptions</source>
        <translation>Suscripciones</translation>
    </message>
    <message>
        <source>Channel or playlist</source>
        <translation>Canal o lista de reproducción</translation>
    </message>
    <message>
        <source>Preset</source>
        <translation>Preajuste</translation>
    </message>
    <message>
        <source>Looked at</source>
        <translation>Frecuencia</translation>
    </message>
    <message>
        <source>Last check</source>
        <translation>Última comprobación</translation>
    </message>
    <message>
        <source>Next check</source>
        <translation>Próxima comprobación</translation>
    </message>
    <message>
        <source>New videos</source>
        <translation>Vídeos nuevos</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Check now</source>
        <translation>Comprobar ahora</translation>
    </message>
    <message>
        <source>Edit...</source>
        <translation>Editar...</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Quitar</translation>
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
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Checking…</source>
        <translation>Comprobando…</translation>
    </message>
    <message>
        <source>No more checks in this run.</source>
        <translation>No hay más comprobaciones en esta sesión.</translation>
    </message>
    <message>
        <source>Waiting to be checked</source>
        <translation>En espera de comprobación</translation>
    </message>
    <message>
        <source>Not checked yet</source>
        <translation>Aún sin comprobar</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Correcto</translation>
    </message>
    <message>
        <source>No preset</source>
        <translation>Sin preajuste</translation>
    </message>
    <message numerus="yes">
        <source>every %n day(s)</source>
        <translation>
            <numerusform>cada %n día</numerusform>
            <numerusform>cada %n días</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>every %n hour(s)</source>
        <translation>
            <numerusform>cada %n hora</numerusform>
            <numerusform>cada %n horas</numerusform>
        </translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Nunca</translation>
    </message>
    <message>
        <source>Soon</source>
        <translation>Pronto</translation>
    </message>
    <message>
        <source>The site limits requests: no more checks in this run.</source>
        <translation>El sitio limita las solicitudes: no hay más comprobaciones en esta sesión.</translation>
    </message>
    <message>
        <source>Remove the subscription to &quot;%1&quot;? Its videos in the list stay.</source>
        <translation>¿Quitar la suscripción a &quot;%1&quot;? Sus vídeos de la lista se conservan.</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirmar</translation>
    </message>
    <message>
        <source>Export subscriptions</source>
        <translation>Exportar suscripciones</translation>
    </message>
    <message>
        <source>The subscriptions could not be exported: %1</source>
        <translation>No se pudieron exportar las suscripciones: %1</translation>
    </message>
    <message>
        <source>Import subscriptions</source>
        <translation>Importar suscripciones</translation>
    </message>
    <message>
        <source>The file was not imported: %1</source>
        <translation>No se importó el archivo: %1</translation>
    </message>
    <message numerus="yes">
        <source>%n subscription(s) added.</source>
        <translation>
            <numerusform>Se agregó %n suscripción.</numerusform>
            <numerusform>Se agregaron %n suscripciones.</numerusform>
        </translation>
    </message>
    <message>
        <source>Those subscribed already were passed over.</source>
        <translation>Se omitieron aquellas a las que ya estaba suscrito.</translation>
    </message>
</context>
<context>
    <name>TSubtitleSelectionForm</name>
    <message>
        <source>Subtitle Selection</source>
        <translation>Selección de subtítulos</translation>
    </message>
    <message>
        <source>Subtitle:</source>
        <translation>Subtítulo:</translation>
    </message>
</context>
<context>
    <name>TTimeRange</name>
    <message>
        <source>The start &quot;%1&quot; is not a time: write it as h:mm:ss or m:ss.</source>
        <translation>El inicio &quot;%1&quot; no es un tiempo válido: escríbalo como h:mm:ss o m:ss.</translation>
    </message>
    <message>
        <source>The end &quot;%1&quot; is not a time: write it as h:mm:ss or m:ss.</source>
        <translation>El final &quot;%1&quot; no es un tiempo válido: escríbalo como h:mm:ss o m:ss.</translation>
    </message>
    <message>
        <source>The end %1 must come after the start %2.</source>
        <translation>El final %1 debe ser posterior al inicio %2.</translation>
    </message>
    <message>
        <source>The start %1 lies beyond the end of the video, which is %2 long.</source>
        <translation>El inicio %1 queda fuera del vídeo, que dura %2.</translation>
    </message>
    <message>
        <source>The end %1 lies beyond the end of the video, which is %2 long.</source>
        <translation>El final %1 queda fuera del vídeo, que dura %2.</translation>
    </message>
</context>
<context>
    <name>TUpdateChecksHost</name>
    <message>
        <source>Question</source>
        <translation>Pregunta</translation>
    </message>
</context>
<context>
    <name>TUpdateForm</name>
    <message>
        <source>New Version</source>
        <translation>Nueva versión</translation>
    </message>
    <message>
        <source>Change log:</source>
        <translation>Registro de cambios:</translation>
    </message>
    <message>
        <source>Change log</source>
        <translation>Registro de cambios</translation>
    </message>
    <message>
        <source>Download</source>
        <comment>open the page of the new version</comment>
        <translation>Descargar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>There is a new version: %1</source>
        <translation>Hay una nueva versión: %1</translation>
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
        <translation>Agregando %1 de %2</translation>
    </message>
</context>
<context>
    <name>TVideoPartForm</name>
    <message>
        <source>Part of the video</source>
        <translation>Parte del vídeo</translation>
    </message>
    <message>
        <source>From</source>
        <comment>the start of the part</comment>
        <translation>Desde</translation>
    </message>
    <message>
        <source>end</source>
        <comment>placeholder of the end of the part: the end of the video</comment>
        <translation>final</translation>
    </message>
    <message>
        <source>To</source>
        <comment>the end of the part</comment>
        <translation>Hasta</translation>
    </message>
    <message>
        <source>h:mm:ss or m:ss</source>
        <comment>hours, minutes and seconds; the field reads digits and colons only</comment>
        <translation>h:mm:ss o m:ss</translation>
    </message>
    <message>
        <source>Cut exactly</source>
        <translation>Cortar con exactitud</translation>
    </message>
    <message>
        <source>Cut at exactly these times: the pictures around the cuts are encoded anew, which takes longer. Otherwise the part starts at the key frame before.</source>
        <translation>Cortar exactamente en estos tiempos: las imágenes alrededor de los cortes se codifican de nuevo, lo que tarda más. De lo contrario, la parte empieza en el fotograma clave anterior.</translation>
    </message>
    <message>
        <source>Whole video</source>
        <translation>Vídeo completo</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>From:</source>
        <comment>the start of the part</comment>
        <translation>Desde:</translation>
    </message>
    <message>
        <source>To:</source>
        <comment>the end of the part</comment>
        <translation>Hasta:</translation>
    </message>
    <message>
        <source>The video is %1 long.</source>
        <translation>El vídeo dura %1.</translation>
    </message>
    <message>
        <source>The video&apos;s length is not known.</source>
        <translation>No se conoce la duración del vídeo.</translation>
    </message>
</context>
<context>
    <name>TVideoRow</name>
    <message>
        <source>Done</source>
        <translation>Completado</translation>
    </message>
    <message>
        <source>Download failed.</source>
        <translation>Error en la descarga.</translation>
    </message>
    <message>
        <source>Stopped by user</source>
        <translation>Detenido por el usuario</translation>
    </message>
    <message>
        <source>Copying temp file, please wait...</source>
        <translation>Copiando el archivo temporal, espere...</translation>
    </message>
    <message>
        <source>Download failed. The file could not be moved to the output folder.</source>
        <translation>Error en la descarga. No se pudo mover el archivo a la carpeta de salida.</translation>
    </message>
    <message>
        <source>SponsorBlock was not applied.</source>
        <translation>No se aplicó SponsorBlock.</translation>
    </message>
    <message>
        <source>The SponsorBlock service could not be reached, so the video was downloaded without it.</source>
        <translation>No se pudo acceder al servicio SponsorBlock, así que el vídeo se descargó sin él.</translation>
    </message>
    <message>
        <source>formats may be missing: see Settings → JavaScript runtime</source>
        <translation>pueden faltar formatos: consulte Configuración → Entorno de ejecución de JavaScript</translation>
    </message>
    <message>
        <source>Idle</source>
        <translation>Inactivo</translation>
    </message>
    <message>
        <source>Skipped</source>
        <translation>Omitido</translation>
    </message>
    <message>
        <source>Interrupted</source>
        <translation>Interrumpido</translation>
    </message>
    <message>
        <source>Select video or audio format to download</source>
        <translation>Seleccione el formato de vídeo o audio que desea descargar</translation>
    </message>
    <message>
        <source>Select subtitle language to download and mux</source>
        <translation>Seleccione el idioma de subtítulos que desea descargar e incrustar</translation>
    </message>
    <message>
        <source>Select the format to encode downloaded video or audio</source>
        <translation>Seleccione el formato al que convertir el vídeo o audio descargado</translation>
    </message>
    <message>
        <source>Download only a part of the video (F5)</source>
        <translation>Descargar solo una parte del vídeo (F5)</translation>
    </message>
    <message>
        <source>youtube-dl cannot download a part of a video: choose yt-dlp under Settings → Downloads.</source>
        <translation>youtube-dl no puede descargar una parte de un vídeo: elija yt-dlp en Configuración → Descargas.</translation>
    </message>
    <message>
        <source>Download this video</source>
        <translation>Descargar este vídeo</translation>
    </message>
    <message>
        <source>Stop downloading this video</source>
        <translation>Detener la descarga de este vídeo</translation>
    </message>
    <message>
        <source>Remove this video from list</source>
        <translation>Quitar este vídeo de la lista</translation>
    </message>
    <message>
        <source>Downloaded before</source>
        <translation>Descargado antes</translation>
    </message>
    <message>
        <source>A single quote is not closed.</source>
        <translation>Hay una comilla simple sin cerrar.</translation>
    </message>
    <message>
        <source>A double quote is not closed.</source>
        <translation>Hay una comilla doble sin cerrar.</translation>
    </message>
    <message>
        <source>The line ends in a backslash.</source>
        <translation>La línea termina en una barra invertida.</translation>
    </message>
    <message>
        <source>The engine option %1 cannot be used here: %2.</source>
        <translation>La opción del motor %1 no se puede usar aquí: %2.</translation>
    </message>
    <message>
        <source>the program sets it itself</source>
        <translation>el programa la establece por sí mismo</translation>
    </message>
    <message>
        <source>choose the cookies file under Settings → Cookies</source>
        <translation>elija el archivo de cookies en Configuración → Cookies</translation>
    </message>
    <message>
        <source>the program reads what the engine prints</source>
        <translation>el programa lee lo que escribe el motor</translation>
    </message>
    <message>
        <source>the engine would not download with it</source>
        <translation>el motor no descargaría con ella</translation>
    </message>
    <message>
        <source>it changes or removes the file the program waits for</source>
        <translation>cambia o elimina el archivo que el programa espera</translation>
    </message>
    <message>
        <source>it runs other programs or loads code</source>
        <translation>ejecuta otros programas o carga código</translation>
    </message>
    <message>
        <source>the engine would take the words after it for links</source>
        <translation>el motor tomaría por enlaces las palabras que la siguen</translation>
    </message>
    <message>
        <source>The video&apos;s preview picture could not be fetched, so the file has none.</source>
        <translation>No se pudo obtener la imagen de vista previa del vídeo, así que el archivo no tiene ninguna.</translation>
    </message>
    <message>
        <source>The file has no chapters, so it was not cut.</source>
        <translation>El archivo no tiene capítulos, así que no se dividió.</translation>
    </message>
    <message>
        <source>No chapter lies within the part of the video, so it was not cut.</source>
        <translation>Ningún capítulo queda dentro de la parte del vídeo, así que no se dividió.</translation>
    </message>
    <message>
        <source>Putting the preview picture into the file</source>
        <translation>Incrustando la imagen de vista previa en el archivo</translation>
    </message>
    <message>
        <source>Reading the chapters</source>
        <translation>Leyendo los capítulos</translation>
    </message>
    <message>
        <source>Putting the part&apos;s chapters into the file</source>
        <translation>Incrustando los capítulos de la parte en el archivo</translation>
    </message>
    <message>
        <source>Cutting out chapter %1 of %2</source>
        <translation>Extrayendo el capítulo %1 de %2</translation>
    </message>
    <message>
        <source>Downloading audio [%1/%2]</source>
        <translation>Descargando audio [%1/%2]</translation>
    </message>
    <message>
        <source>Downloading video [%1/%2]</source>
        <translation>Descargando vídeo [%1/%2]</translation>
    </message>
    <message>
        <source>Downloading [%1/%2]</source>
        <translation>Descargando [%1/%2]</translation>
    </message>
    <message>
        <source>Muxing [%1/%2]</source>
        <translation>Combinando [%1/%2]</translation>
    </message>
    <message>
        <source>Converting [%1/%2]</source>
        <translation>Convirtiendo [%1/%2]</translation>
    </message>
    <message>
        <source>Part of the video: %1</source>
        <translation>Parte del vídeo: %1</translation>
    </message>
    <message>
        <source>Part of the video: %1, cut exactly</source>
        <translation>Parte del vídeo: %1, cortada con exactitud</translation>
    </message>
    <message>
        <source>SponsorBlock cuts out: %1</source>
        <translation>SponsorBlock recorta: %1</translation>
    </message>
    <message>
        <source>One file per chapter</source>
        <translation>Un archivo por capítulo</translation>
    </message>
    <message>
        <source>youtube-dl cannot add these: %1.</source>
        <translation>youtube-dl no puede agregar lo siguiente: %1.</translation>
    </message>
    <message>
        <source>A %1 file takes no picture.</source>
        <translation>Un archivo %1 no admite imagen.</translation>
    </message>
    <message>
        <source>Extra engine options of the preset &quot;%1&quot;: %2</source>
        <translation>Opciones adicionales del motor del preajuste &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Extra engine options (Settings → Downloads): %1</source>
        <translation>Opciones adicionales del motor (Configuración → Descargas): %1</translation>
    </message>
    <message>
        <source>Done.</source>
        <translation>Completado.</translation>
    </message>
    <message numerus="yes">
        <source>No progress for %n minute(s).</source>
        <translation>
            <numerusform>Sin progreso durante %n minuto.</numerusform>
            <numerusform>Sin progreso durante %n minutos.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>No progress for %n second(s).</source>
        <translation>
            <numerusform>Sin progreso durante %n segundo.</numerusform>
            <numerusform>Sin progreso durante %n segundos.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Done: %n chapter file(s) in %1.</source>
        <translation>
            <numerusform>Completado: %n archivo de capítulo en %1.</numerusform>
            <numerusform>Completado: %n archivos de capítulo en %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n chapter file(s) could not be moved to the output folder and were kept in %1.</source>
        <translation>
            <numerusform>No se pudo mover %n archivo de capítulo a la carpeta de salida y se conservó en %1.</numerusform>
            <numerusform>No se pudieron mover %n archivos de capítulo a la carpeta de salida y se conservaron en %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>It was kept as &quot;%1&quot;.</source>
        <translation>Se conservó como &quot;%1&quot;.</translation>
    </message>
    <message numerus="yes">
        <source>Its %n chapter file(s) were kept in %1.</source>
        <translation>
            <numerusform>Su %n archivo de capítulo se conservó en %1.</numerusform>
            <numerusform>Sus %n archivos de capítulo se conservaron en %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>Cannot read the cookies file &quot;%1&quot;. %2</source>
        <translation>No se puede leer el archivo de cookies &quot;%1&quot;. %2</translation>
    </message>
    <message>
        <source>It is larger than 64 MB.</source>
        <translation>Ocupa más de 64 MB.</translation>
    </message>
    <message>
        <source>Cannot create the engine&apos;s file &quot;%1&quot;. %2</source>
        <translation>No se puede crear el archivo del motor &quot;%1&quot;. %2</translation>
    </message>
    <message>
        <source>Cannot write the engine&apos;s file &quot;%1&quot;. %2</source>
        <translation>No se puede escribir el archivo del motor &quot;%1&quot;. %2</translation>
    </message>
    <message>
        <source>The site wants you signed in: choose your browser under Settings → Cookies (and sign in there).</source>
        <translation>El sitio requiere que inicie sesión: elija su navegador en Configuración → Cookies (e inicie sesión en él).</translation>
    </message>
    <message>
        <source>This format is not offered for this video: choose another one.</source>
        <translation>Este formato no está disponible para este vídeo: elija otro.</translation>
    </message>
    <message>
        <source>A JavaScript runtime may be missing: see Settings.</source>
        <translation>Puede que falte un entorno de ejecución de JavaScript: consulte Configuración.</translation>
    </message>
    <message>
        <source>This video is private.</source>
        <translation>Este vídeo es privado.</translation>
    </message>
    <message>
        <source>This video is unavailable or has been removed.</source>
        <translation>Este vídeo no está disponible o se ha eliminado.</translation>
    </message>
    <message>
        <source>This video is not available in your country: a proxy in Settings may help.</source>
        <translation>Este vídeo no está disponible en su país: un proxy en Configuración puede ayudar.</translation>
    </message>
    <message>
        <source>The download engine does not know this link.</source>
        <translation>El motor de descarga no reconoce este enlace.</translation>
    </message>
    <message>
        <source>The site is limiting you: wait a while, turn on the pause under Settings, or use cookies.</source>
        <translation>El sitio le está imponiendo límites: espere un rato, active la pausa en Configuración o use cookies.</translation>
    </message>
    <message>
        <source>The download engine may be out of date: Help → Update download engine.</source>
        <translation>Puede que el motor de descarga esté desactualizado: Ayuda → Actualizar el motor de descarga.</translation>
    </message>
    <message>
        <source>Whole video</source>
        <translation>Vídeo completo</translation>
    </message>
    <message>
        <source>it takes no value</source>
        <translation>no admite ningún valor</translation>
    </message>
    <message>
        <source>its value must be a number, such as 5M, 3 or 1.5</source>
        <translation>su valor debe ser un número, como 5M, 3 o 1.5</translation>
    </message>
    <message>
        <source>its value must be one line of text</source>
        <translation>su valor debe ser una sola línea de texto</translation>
    </message>
    <message>
        <source>its value must name an extractor whose arguments the program passes on</source>
        <translation>su valor debe nombrar un extractor cuyos argumentos pasa el programa</translation>
    </message>
    <message>
        <source>its value is not one the engine takes for it</source>
        <translation>su valor no es uno que el motor acepte para ella</translation>
    </message>
    <message>
        <source>it is not among the options passed on to the engine</source>
        <translation>no está entre las opciones que se pasan al motor</translation>
    </message>
    <message>
        <source>write the option&apos;s whole name</source>
        <translation>escriba el nombre completo de la opción</translation>
    </message>
    <message>
        <source>the engine would take it for a link</source>
        <translation>el motor la tomaría por un enlace</translation>
    </message>
    <message>
        <source>the engine in use does not know it</source>
        <translation>el motor en uso no la conoce</translation>
    </message>
    <message>
        <source>it needs a value</source>
        <translation>necesita un valor</translation>
    </message>
    <message>
        <source>The site wants you to confirm you are not a bot: use cookies from a browser in which you are signed in (Settings → Cookies), or wait and try again.</source>
        <translation>El sitio quiere que confirme que no es un bot: use las cookies de un navegador en el que haya iniciado sesión (Configuración → Cookies), o espere y vuelva a intentarlo.</translation>
    </message>
    <message>
        <source>The site no longer takes the cookies it was given: sign in again in your browser and choose it under Settings → Cookies.</source>
        <translation>El sitio ya no acepta las cookies que se le dieron: vuelva a iniciar sesión en su navegador y elíjalo en Configuración → Cookies.</translation>
    </message>
    <message>
        <source>The site offered only images for this video: update the download engine, or use cookies from a browser (Settings → Cookies).</source>
        <translation>El sitio solo ofreció imágenes para este vídeo: actualice el motor de descarga o use las cookies de un navegador (Configuración → Cookies).</translation>
    </message>
</context>
<context>
    <name>TVideoRowLayout</name>
    <message>
        <source>Preview</source>
        <comment>a video row&apos;s picture</comment>
        <translation>Vista previa</translation>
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
        <translation>Parte</translation>
    </message>
    <message>
        <source>Subtitle</source>
        <comment>a video row&apos;s chooser of the subtitle</comment>
        <translation>Subtítulo</translation>
    </message>
    <message>
        <source>Conversion</source>
        <comment>a video row&apos;s chooser of the conversion</comment>
        <translation>Conversión</translation>
    </message>
    <message>
        <source>State</source>
        <comment>a video row&apos;s state picture</comment>
        <translation>Estado</translation>
    </message>
    <message>
        <source>State text</source>
        <comment>a video row&apos;s state text</comment>
        <translation>Texto del estado</translation>
    </message>
    <message>
        <source>Progress</source>
        <comment>a video row&apos;s progress bar</comment>
        <translation>Progreso</translation>
    </message>
    <message>
        <source>Download</source>
        <comment>a video row&apos;s button</comment>
        <translation>Descargar</translation>
    </message>
    <message>
        <source>Stop</source>
        <comment>a video row&apos;s button</comment>
        <translation>Detener</translation>
    </message>
    <message>
        <source>Delete</source>
        <comment>a video row&apos;s button</comment>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Preset</source>
        <comment>a video row&apos;s chooser of the preset</comment>
        <translation>Preajuste</translation>
    </message>
</context>
<context>
    <name>TVideoRowMenu</name>
    <message>
        <source>Part of the video...</source>
        <translation>Parte del vídeo...</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>Abrir carpeta</translation>
    </message>
    <message>
        <source>Copy Link</source>
        <translation>Copiar enlace</translation>
    </message>
    <message>
        <source>Preset...</source>
        <translation>Preajuste...</translation>
    </message>
    <message>
        <source>Show the command</source>
        <translation>Mostrar el comando</translation>
    </message>
    <message>
        <source>Update the engine</source>
        <translation>Actualizar el motor</translation>
    </message>
    <message>
        <source>Use cookies from a browser…</source>
        <translation>Usar las cookies de un navegador…</translation>
    </message>
</context>
<context>
    <name>TVideoUIItem</name>
    <message>
        <source>Are you sure you want to stop this download?</source>
        <translation>¿Seguro que desea detener esta descarga?</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this?</source>
        <translation>¿Seguro que desea eliminar esto?</translation>
    </message>
    <message>
        <source>The command cannot be made: %1</source>
        <translation>No se puede generar el comando: %1</translation>
    </message>
    <message>
        <source>The command of &quot;%1&quot;</source>
        <translation>El comando de &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Download in a way named in Settings → Presets (F6)</source>
        <translation>Descargar de una forma definida en Configuración → Preajustes (F6)</translation>
    </message>
    <message>
        <source>No preset</source>
        <translation>Sin preajuste</translation>
    </message>
    <message>
        <source>%1 (changed)</source>
        <translation>%1 (modificado)</translation>
    </message>
</context>
</TS>
