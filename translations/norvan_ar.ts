<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar" sourcelanguage="en">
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
            <numerusform></numerusform>
            <numerusform></numerusform>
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
            <numerusform></numerusform>
            <numerusform></numerusform>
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
            <numerusform></numerusform>
            <numerusform></numerusform>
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
            <numerusform></numerusform>
            <numerusform></numerusform>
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
            <numerusform></numerusform>
            <numerusform></numerusform>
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
</TS>
