<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>ChangeText</name>
    <message numerus="yes">
        <source>%n names</source>
        <translation>
            <numerusform>%n name</numerusform>
            <numerusform>%n names</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>race and class of %n characters</source>
        <translation>
            <numerusform>race and class of %n character</numerusform>
            <numerusform>race and class of %n characters</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n quest changes</source>
        <translation>
            <numerusform>%n quest change</numerusform>
            <numerusform>%n quest changes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n quest keys added</source>
        <translation>
            <numerusform>%n quest key added</numerusform>
            <numerusform>%n quest keys added</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n quest keys removed</source>
        <translation>
            <numerusform>%n quest key removed</numerusform>
            <numerusform>%n quest keys removed</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>experience of %n characters</source>
        <translation>
            <numerusform>experience of %n character</numerusform>
            <numerusform>experience of %n characters</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>EarlierVersions</name>
    <message numerus="yes">
        <source>%n earlier versions</source>
        <translation>
            <numerusform>%n earlier version</numerusform>
            <numerusform>%n earlier versions</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>MessageText</name>
    <message numerus="yes">
        <source>The %n oldest earlier versions made room on the full disk.</source>
        <translation>
            <numerusform>The %n oldest earlier version made room on the full disk.</numerusform>
            <numerusform>The %n oldest earlier versions made room on the full disk.</numerusform>
        </translation>
    </message>
</context>
</TS>
