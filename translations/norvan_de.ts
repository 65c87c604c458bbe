<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>TAboutForm</name>
    <message>
        <source>About</source>
        <comment>the window that tells of the program</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Homepage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Licence</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copyright © %1 %2</source>
        <comment>years, then the maker</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1
%2

You may use %1 free of charge.

You may pass the unmodified installer of %1 on to others free of charge, whole and together with these terms. Selling it, bundling it with other software or passing on a modified copy needs the written consent of %3.

You are responsible for what you download with %1 and for respecting the terms of the sites you download from and the rights of the authors of what you download.

%1 is provided &quot;as is&quot;, without warranty of any kind, express or implied, including but not limited to the warranties of merchantability, fitness for a particular purpose and non-infringement. In no event shall %3 be liable for any claim, damages or other liability arising from the program or its use.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TCommandExplanation</name>
    <message>
        <source>Defaults and settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preset &quot;%1&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This row</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Extra options (Settings → Downloads)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Format</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Subtitles</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Conversion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Part of the video</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tags</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chapters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cover picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SponsorBlock</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Output folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speed limit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Go on after errors</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Engine options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 · %2: %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set twice: %1 of %2 (&quot;%3&quot;) is left out; %4 sets it (&quot;%5&quot;).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set twice: %1 by %2 (&quot;%3&quot;) and by %4 (&quot;%5&quot;); the engine follows the latter.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TCommandLineGenerator</name>
    <message>
        <source>off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>none</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do not convert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>none: youtube-dl cannot add them</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>none: youtube-dl cannot ask it</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TDownloadLayers</name>
    <message>
        <source>Extra engine options of the preset &quot;%1&quot;: %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TEncodingSelectionForm</name>
    <message>
        <source>Encoding Format Selection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Convert to:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TFeedbackForm</name>
    <message>
        <source>Sending...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Feedback</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your email:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your message:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send the logs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Logs sent with your message</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>These files hold the links and titles of your videos and the names of your folders.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The logs could not be packed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <comment>a packed file&apos;s name and its size</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No log files.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter your email address.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter a valid email address.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter your message.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Thank you for your feedback!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Success</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There was a problem while sending your feedback. Please try again later.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TFormatRule</name>
    <message>
        <source>Best audio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Best audio %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Best video up to %1p</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Best video up to %1p %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Best video</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Best video %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TFormatSelectionForm</name>
    <message>
        <source>Format Selection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Format:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TKeptList</name>
    <message>
        <source>The subscriptions kept in the same file could not be taken over: %1 They are still in &quot;%2&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TLogForm</name>
    <message>
        <source>Logs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <comment>save the logs to a file</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear</source>
        <comment>empty the list of logs</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Logs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CSV Files (*.csv)</source>
        <comment>keep the pattern in brackets</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear all logs?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TLogListModel</name>
    <message>
        <source>Date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Message</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TPresetCheck</name>
    <message>
        <source>its id is not one the program gives.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its format is neither video nor audio.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its highest picture is no height.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its container is not one the program knows.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>it names more than %n subtitle languages.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no subtitle language.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its part of the video does not begin before it ends.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it names SponsorBlock categories the service does not know.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its output folder is not a whole path.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>its extra engine options are longer than %n characters.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>A preset cannot be used: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The preset &quot;%1&quot; cannot be used: %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TPresetList</name>
    <message>
        <source>Video (best)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Audio only</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Video 720p with subtitles</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A preset needs a name.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>The name of a preset is at most %n characters long.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>The name of a preset holds no control characters.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A preset named &quot;%1&quot; exists already.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>There can be at most %n presets.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>The preset is gone.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (copy)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (copy %2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The last preset cannot be deleted.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TPresetStore</name>
    <message>
        <source>It holds no preset.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The presets (&quot;%1&quot;) could not be read: %2 The file was left as it is; until the next start the built-in presets serve and changes are not kept.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The presets could not be read: %1 The file was set aside as &quot;%2&quot;. The built-in presets take its place.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The presets could not be read: %1 It could not be set aside as &quot;%2&quot;; until the next start the built-in presets serve and changes are not kept.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The presets are not kept in this run: &quot;%1&quot; could not be read and is not written over.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A preset must be the default.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The presets of &quot;%1&quot; cannot be imported: %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TPresetsFile</name>
    <message>
        <source>It is larger than %1 KB.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It holds more values, or values nested deeper, than a presets file does.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It is not a presets file: the text is not JSON.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It is not a presets file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It was written by a newer version of the program.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>It holds more than %n presets.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Preset %1 is not one the program writes.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Two presets have the id &quot;%1&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TSelectionForm</name>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TSubscriptionCheck</name>
    <message numerus="yes">
        <source>The listing took longer than %n minute(s) and was stopped.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TSubscriptions</name>
    <message>
        <source>The subscriptions cannot be read: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>The program keeps at most %n subscription(s).</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>The subscription cannot be kept: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The subscription cannot be removed: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The new videos of the subscriptions cannot be read: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The new videos taken cannot be noted: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TSubscriptionsFile</name>
    <message numerus="yes">
        <source>It holds more than %n subscription(s).</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n entry(s) of the file were left out, the last because %1.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TSubtitleSelectionForm</name>
    <message>
        <source>Subtitle Selection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Subtitle:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TUpdateForm</name>
    <message>
        <source>New Version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change log:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change log</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download</source>
        <comment>open the page of the new version</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is a new version: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TVideoPartForm</name>
    <message>
        <source>Part of the video</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>From</source>
        <comment>the start of the part</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>end</source>
        <comment>placeholder of the end of the part: the end of the video</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To</source>
        <comment>the end of the part</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>h:mm:ss or m:ss</source>
        <comment>hours, minutes and seconds; the field reads digits and colons only</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cut exactly</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cut at exactly these times: the pictures around the cuts are encoded anew, which takes longer. Otherwise the part starts at the key frame before.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Whole video</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>From:</source>
        <comment>the start of the part</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To:</source>
        <comment>the end of the part</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The video is %1 long.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The video&apos;s length is not known.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
