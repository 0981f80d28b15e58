<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk">
<context>
    <name>About</name>
    <message>
        <source>About Vardenholm Promotion Quest Editor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1
Version %2, built with Qt %3, running on Qt %4.
Its command is vdhpromo; &quot;vdhpromo --help&quot; lists the command line&apos;s options.</source>
        <extracomment>%1: the program&apos;s title; %2: its version; %3: the Qt it was built with; %4: the Qt it runs on. &quot;vdhpromo --help&quot; is a command and stays as it is.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Qt (Core, Gui, Widgets) is linked into this program statically, under the GNU Lesser General Public License version 3; the licence texts of Qt, of the code inside it and of the MinGW-w64 and GCC runtimes are in the &quot;licenses&quot; folder beside the program. Qt&apos;s source is Debian&apos;s qt6-base source package of the version above; this program&apos;s source holds the script that built that Qt (scripts/build-qt-mingw) and the build files to link the program against a Qt of your own.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Qt (Core, Gui, Widgets) is used as the system&apos;s shared libraries, under the GNU Lesser General Public License version 3; its source is the qt6-base source package of your distribution.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Backups: every save keeps the previous version of the saved game as &quot;%1&quot; in the saved game&apos;s own folder.</source>
        <extracomment>%1: the backup&apos;s file name, which stays as it is.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>For the loaded saved game: %1</source>
        <extracomment>%1: the loaded saved game&apos;s folder.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>--restore needs the number of a version, as --versions lists them.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--codepage needs one of the code pages 874, 1250 to 1258 or 65001 (UTF-8).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--language needs one of the languages %1.</source>
        <extracomment>%1: the language codes, separated by commas (&quot;en, de, fr&quot;).</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown option &quot;%1&quot;. vdhpromo --help lists the options.</source>
        <extracomment>%1: the option as typed (&quot;--bogus&quot;).</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--%1 and --%2 cannot be given together: vdhpromo runs one command at a time.</source>
        <extracomment>%1 and %2: two command options without their dashes (&quot;show&quot;, &quot;versions&quot;).</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--%1 can be given only once.</source>
        <extracomment>%1: an option without its dashes (&quot;codepage&quot;).</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--show, --versions and --restore need one saved game&apos;s file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The window loads one saved game&apos;s file, not both &quot;%1&quot; and &quot;%2&quot;.</source>
        <extracomment>%1 and %2: the first two files named on the command line.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1

Usage: vdhpromo [--codepage &lt;N&gt;] [--language &lt;code&gt;] [&lt;file&gt;]
       vdhpromo [--codepage &lt;N&gt;] --show | --versions | --restore &lt;N&gt;  &lt;file&gt;
       vdhpromo --help | --version

Puts the characters of a Vardenholm saved game on class-promotion quests, or
sets their experience and the party gold. Without a command it opens the
editor&apos;s window, and loads &lt;file&gt;, a saved game&apos;s header file (.HDR), when one
is named.

Commands (one at a time; each prints its answer and ends):
  --show           Prints what the window shows after loading &lt;file&gt; (names,
                   race and class, quests, experience, gold).
  --versions       Lists the earlier versions kept of &lt;file&gt;, numbered from 1,
                   the newest.
  --restore &lt;N&gt;    Restores version &lt;N&gt; of &lt;file&gt; (as --versions numbers them)
                   with a save, as the window does.
  -h, --help       Shows this help.
  -v, --version    Prints the version.

Options:
  --codepage &lt;N&gt;   Shows names in Windows code page &lt;N&gt; (874, 1250 to 1258,
                   65001 for UTF-8) instead of the one chosen for the game&apos;s
                   folder or the system&apos;s.
  --language &lt;code&gt;
                   Speaks the language &lt;code&gt; (en, de, fr, es, it, pt_BR, pl,
                   cs, hu, ru, uk) instead of the one chosen in the window or
                   the system&apos;s.

Exit status: 0 done, 1 the command failed, 2 the command line is wrong.</source>
        <extracomment>The text of --help, for an 80-column console: %1 is the program&apos;s title; option names, &lt;file&gt;, &lt;N&gt; and &lt;code&gt; stay as they are; keep the descriptions at column 20.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ShowCommand</name>
    <message>
        <source>%1 Experience Points</source>
        <extracomment>%1: the character&apos;s experience points, in digits.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Party gold: %1</source>
        <extracomment>%1: the party&apos;s gold, in digits.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SystemMenu</name>
    <message>
        <source>Code page for names...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About vdhpromo...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TMainForm</name>
    <message>
        <source>STEP 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load your saved game:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load HDR File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>STEP 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select ONE promotion to modify:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>None (Modify XP and/or Gold)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select Promotion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>STEP 3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Adjust character properties:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter New Experience Points:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>STEP 4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Adjust party gold:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>STEP 5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save your saved game:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save HDR File</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>VersionsCommand</name>
    <message>
        <source>Earlier versions are not kept: &quot;keep=false&quot; in the settings.</source>
        <extracomment>&quot;keep=false&quot; is the setting as written in the settings file.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gold: %1</source>
        <extracomment>%1: the version&apos;s party gold.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot be restored: %1</source>
        <extracomment>%1: why the version cannot be read.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No earlier versions of %1 are kept.</source>
        <extracomment>%1: the saved game&apos;s header file.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1  %2  %3 bytes  %4</source>
        <extracomment>One kept version: %1 its number, %2 when it was replaced, %3 its size in bytes, %4 what it holds. The columns are two spaces apart.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; beside it is not listed: it is the folder&apos;s last backup, and which saved game it came from is not known.</source>
        <extracomment>%1: the backup&apos;s file name, which stays as it is.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is no version %1 of %2: --versions lists them.</source>
        <extracomment>%1: the number asked for; %2: the saved game&apos;s header file.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WindowPrompts</name>
    <message>
        <source>Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Confirm Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Confirm Restore</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load Again</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vdhpromo::CharacterBox</name>
    <message>
        <source>%1 Experience Points</source>
        <extracomment>%1: the character&apos;s experience points, in digits.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: quest</source>
        <extracomment>What a screen reader says for a character&apos;s quest list: %1 is the character&apos;s name.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: new experience</source>
        <extracomment>What a screen reader says for a character&apos;s experience edit: %1 is the character&apos;s name.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vdhpromo::TMainForm</name>
    <message>
        <source>VDH Promotion Quest Editor v%1 by Quorveth</source>
        <extracomment>The window&apos;s title: %1 is the version (&quot;1.0&quot;).</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Promotion to modify</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New party gold</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About vdhpromo...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current party gold</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current party gold: %1</source>
        <extracomment>%1: the party&apos;s gold, in digits.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Undo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you want to save the changes to %1 before loading another file?</source>
        <extracomment>%1: the loaded file&apos;s name.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select a saved game to load</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vardenholm Savegames (*.HDR)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All Files (*.*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you want to save the changes to %1 before closing?</source>
        <extracomment>%1: the loaded file&apos;s name.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Code page for names</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Language</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Automatic: %1</source>
        <extracomment>The code page picked for the game&apos;s folder or the system: %1 is its title.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Automatic (system)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you want to save the changes to %1 before restoring an earlier version?</source>
        <extracomment>%1: the loaded file&apos;s name.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vdhpromo::VersionsDialog</name>
    <message>
        <source>Last written %1</source>
        <extracomment>%1: when the backup was last written.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The folder&apos;s last backup: which saved game it came from is not known.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gold: %1</source>
        <extracomment>%1: the version&apos;s party gold.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot be restored:
%1</source>
        <extracomment>%1: why the version cannot be read, on the lines below.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Earlier versions of %1</source>
        <extracomment>%1: the saved game&apos;s file name.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No earlier versions are kept of this saved game.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Earlier versions, newest first:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Replaced</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What it holds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Restore...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show in &amp;folder</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
