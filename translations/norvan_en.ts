<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="en">
<context>
    <name>TClipboardWatch</name>
    <message numerus="yes">
        <source>The clipboard holds more than %n links; they were not added.</source>
        <translation>
            <numerusform>The clipboard holds more than %n link; it was not added.</numerusform>
            <numerusform>The clipboard holds more than %n links; they were not added.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TDownloadNotifier</name>
    <message numerus="yes">
        <source>%n skipped</source>
        <translation>
            <numerusform>%n skipped</numerusform>
            <numerusform>%n skipped</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TMainForm</name>
    <message numerus="yes">
        <source>%n of these videos were downloaded before. Leave them out?</source>
        <translation>
            <numerusform>%n of these videos was downloaded before. Leave it out?</numerusform>
            <numerusform>%n of these videos were downloaded before. Leave them out?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Added %1 of %n links copied to the clipboard.</source>
        <translation>
            <numerusform>Added %1 of %n link copied to the clipboard.</numerusform>
            <numerusform>Added %1 of %n links copied to the clipboard.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Restoring %n videos…</source>
        <translation>
            <numerusform>Restoring %n video…</numerusform>
            <numerusform>Restoring %n videos…</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n active download(s), Speed: %1/s</source>
        <translation>
            <numerusform>%n active download(s), Speed: %1/s</numerusform>
            <numerusform>%n active download(s), Speed: %1/s</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Found %n videos</source>
        <translation>
            <numerusform>Found %n videos</numerusform>
            <numerusform>Found %n videos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Are you sure you want to delete these %n videos?</source>
        <translation>
            <numerusform>Are you sure you want to delete these %n videos?</numerusform>
            <numerusform>Are you sure you want to delete these %n videos?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Download these %n videos with:</source>
        <translation>
            <numerusform>Download this video with:</numerusform>
            <numerusform>Download these %n videos with:</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TPresetCheck</name>
    <message numerus="yes">
        <source>it names more than %n subtitle languages.</source>
        <translation>
            <numerusform>it names more than %n subtitle language.</numerusform>
            <numerusform>it names more than %n subtitle languages.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>its extra engine options are longer than %n characters.</source>
        <translation>
            <numerusform>its extra engine options are longer than %n character.</numerusform>
            <numerusform>its extra engine options are longer than %n characters.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TPresetList</name>
    <message numerus="yes">
        <source>The name of a preset is at most %n characters long.</source>
        <translation>
            <numerusform>The name of a preset is at most %n character long.</numerusform>
            <numerusform>The name of a preset is at most %n characters long.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>There can be at most %n presets.</source>
        <translation>
            <numerusform>There can be at most %n preset.</numerusform>
            <numerusform>There can be at most %n presets.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TPresetsFile</name>
    <message numerus="yes">
        <source>It holds more than %n presets.</source>
        <translation>
            <numerusform>It holds more than %n preset.</numerusform>
            <numerusform>It holds more than %n presets.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TSubscriptionCheck</name>
    <message numerus="yes">
        <source>The listing took longer than %n minute(s) and was stopped.</source>
        <translation>
            <numerusform>The listing took longer than %n minute and was stopped.</numerusform>
            <numerusform>The listing took longer than %n minutes and was stopped.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TSubscriptionRows</name>
    <message numerus="yes">
        <source>%n new video(s) from %1</source>
        <translation>
            <numerusform>%n new video from %1</numerusform>
            <numerusform>%n new videos from %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TSubscriptions</name>
    <message numerus="yes">
        <source>The program keeps at most %n subscription(s).</source>
        <translation>
            <numerusform>The program keeps at most %n subscription.</numerusform>
            <numerusform>The program keeps at most %n subscriptions.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TSubscriptionsFile</name>
    <message numerus="yes">
        <source>It holds more than %n subscription(s).</source>
        <translation>
            <numerusform>It holds more than %n subscription.</numerusform>
            <numerusform>It holds more than %n subscriptions.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n entry(s) of the file were left out, the last because %1.</source>
        <translation>
            <numerusform>%n entry of the file was left out, the last because %1.</numerusform>
            <numerusform>%n entries of the file were left out, the last because %1.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TSubscriptionsForm</name>
    <message numerus="yes">
        <source>every %n day(s)</source>
        <translation>
            <numerusform>every day</numerusform>
            <numerusform>every %n days</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>every %n hour(s)</source>
        <translation>
            <numerusform>every hour</numerusform>
            <numerusform>every %n hours</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n subscription(s) added.</source>
        <translation>
            <numerusform>%n subscription added.</numerusform>
            <numerusform>%n subscriptions added.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TVideoRow</name>
    <message numerus="yes">
        <source>No progress for %n minute(s).</source>
        <translation>
            <numerusform>No progress for %n minute.</numerusform>
            <numerusform>No progress for %n minutes.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>No progress for %n second(s).</source>
        <translation>
            <numerusform>No progress for %n second.</numerusform>
            <numerusform>No progress for %n seconds.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Done: %n chapter file(s) in %1.</source>
        <translation>
            <numerusform>Done: %n chapter file in %1.</numerusform>
            <numerusform>Done: %n chapter files in %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n chapter file(s) could not be moved to the output folder and were kept in %1.</source>
        <translation>
            <numerusform>%n chapter file could not be moved to the output folder and was kept in %1.</numerusform>
            <numerusform>%n chapter files could not be moved to the output folder and were kept in %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Its %n chapter file(s) were kept in %1.</source>
        <translation>
            <numerusform>Its %n chapter file was kept in %1.</numerusform>
            <numerusform>Its %n chapter files were kept in %1.</numerusform>
        </translation>
    </message>
</context>
</TS>
