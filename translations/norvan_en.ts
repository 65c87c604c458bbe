<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="en">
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
</TS>
