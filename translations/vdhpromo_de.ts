<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>About</name>
    <message>
        <source>About Vardenholm Promotion Quest Editor</source>
        <translation>Über den Vardenholm-Beförderungsquest-Editor</translation>
    </message>
    <message>
        <source>%1
Version %2, built with Qt %3, running on Qt %4.
Its command is vdhpromo; &quot;vdhpromo --help&quot; lists the command line&apos;s options.</source>
        <extracomment>%1: the program&apos;s title; %2: its version; %3: the Qt it was built with; %4: the Qt it runs on. &quot;vdhpromo --help&quot; is a command and stays as it is.</extracomment>
        <translation>%1
Version %2, erstellt mit Qt %3, läuft mit Qt %4.
Der Befehl lautet vdhpromo; &quot;vdhpromo --help&quot; listet die Optionen der Befehlszeile auf.</translation>
    </message>
    <message>
        <source>Qt (Core, Gui, Widgets) is linked into this program statically, under the GNU Lesser General Public License version 3; the licence texts of Qt, of the code inside it and of the MinGW-w64 and GCC runtimes are in the &quot;licenses&quot; folder beside the program. Qt&apos;s source is Debian&apos;s qt6-base source package of the version above; this program&apos;s source holds the script that built that Qt (scripts/build-qt-mingw) and the build files to link the program against a Qt of your own.</source>
        <translation>Qt (Core, Gui, Widgets) ist statisch in dieses Programm gelinkt, unter der GNU Lesser General Public License Version 3; die Lizenztexte von Qt, des darin enthaltenen Codes und der Laufzeitbibliotheken von MinGW-w64 und GCC liegen im Ordner &quot;licenses&quot; neben dem Programm. Der Quellcode von Qt ist Debians Quellpaket qt6-base in der oben genannten Version; der Quellcode dieses Programms enthält das Skript, mit dem dieses Qt erstellt wurde (scripts/build-qt-mingw), und die Build-Dateien, um das Programm gegen ein eigenes Qt zu linken.</translation>
    </message>
    <message>
        <source>Qt (Core, Gui, Widgets) is used as the system&apos;s shared libraries, under the GNU Lesser General Public License version 3; its source is the qt6-base source package of your distribution.</source>
        <translation>Qt (Core, Gui, Widgets) wird als gemeinsam genutzte Bibliotheken des Systems verwendet, unter der GNU Lesser General Public License Version 3; sein Quellcode ist das Quellpaket qt6-base Ihrer Distribution.</translation>
    </message>
    <message>
        <source>Backups: every save keeps the previous version of the saved game as &quot;%1&quot; in the saved game&apos;s own folder.</source>
        <extracomment>%1: the backup&apos;s file name, which stays as it is.</extracomment>
        <translation>Sicherungskopien: Jedes Speichern bewahrt die vorherige Version des Spielstands als &quot;%1&quot; im Ordner des Spielstands auf.</translation>
    </message>
    <message>
        <source>For the loaded saved game: %1</source>
        <extracomment>%1: the loaded saved game&apos;s folder.</extracomment>
        <translation>Für den geladenen Spielstand: %1</translation>
    </message>
</context>
<context>
    <name>ChangeText</name>
    <message>
        <source>%1 goes onto the %2 quest.</source>
        <extracomment>%1 is a character&apos;s name, %2 a promotion in the game&apos;s words: &quot;Fighter-&gt;Crusader&quot;.</extracomment>
        <translation>%1 wird auf die Quest %2 geschickt.</translation>
    </message>
    <message>
        <source>%1 comes off the %2 quest: not eligible for it.</source>
        <extracomment>%1 is a character&apos;s name, %2 a promotion in the game&apos;s words.</extracomment>
        <translation>%1 wird von der Quest %2 genommen: nicht dafür zugelassen.</translation>
    </message>
    <message>
        <source>%1 leaves the %2 quest: a character is on one promotion quest at a time.</source>
        <extracomment>%1 is a character&apos;s name, %2 the promotion whose quest it leaves, in the game&apos;s words: the character goes onto another quest.</extracomment>
        <translation>%1 verlässt die Quest %2: Ein Charakter kann immer nur auf einer Beförderungsquest sein.</translation>
    </message>
    <message>
        <source>%1 comes off the %2 quest.</source>
        <extracomment>%1 is a character&apos;s name, %2 a promotion in the game&apos;s words.</extracomment>
        <translation>%1 wird von der Quest %2 genommen.</translation>
    </message>
    <message>
        <source>Quest key %1 is removed: the %2 quest no longer counts as turned in.</source>
        <extracomment>%1 is the quest key&apos;s number, %2 a promotion in the game&apos;s words.</extracomment>
        <translation>Quest-Schlüssel %1 wird entfernt: Die Quest %2 gilt nicht mehr als abgegeben.</translation>
    </message>
    <message>
        <source>Quest key %1 is removed: an earlier stage of the %2 quest.</source>
        <extracomment>%1 is the quest key&apos;s number, %2 a promotion in the game&apos;s words.</extracomment>
        <translation>Quest-Schlüssel %1 wird entfernt: eine frühere Stufe der Quest %2.</translation>
    </message>
    <message>
        <source>Quest key %1 is removed.</source>
        <extracomment>%1 is the quest key&apos;s number.</extracomment>
        <translation>Quest-Schlüssel %1 wird entfernt.</translation>
    </message>
    <message>
        <source>Quest key %1 is added: the %2 quest counts as turned in.</source>
        <extracomment>%1 is the quest key&apos;s number, %2 a promotion in the game&apos;s words.</extracomment>
        <translation>Quest-Schlüssel %1 wird hinzugefügt: Die Quest %2 gilt als abgegeben.</translation>
    </message>
    <message>
        <source>Quest key %1 is added: an earlier stage of the %2 quest.</source>
        <extracomment>%1 is the quest key&apos;s number, %2 a promotion in the game&apos;s words.</extracomment>
        <translation>Quest-Schlüssel %1 wird hinzugefügt: eine frühere Stufe der Quest %2.</translation>
    </message>
    <message>
        <source>Quest key %1 is added.</source>
        <extracomment>%1 is the quest key&apos;s number.</extracomment>
        <translation>Quest-Schlüssel %1 wird hinzugefügt.</translation>
    </message>
    <message>
        <source>The restored version holds another party: %1 (the loaded one: %2).</source>
        <extracomment>%1 is the names of the restored version&apos;s four characters, %2 those of the loaded saved game&apos;s, each list joined by commas.</extracomment>
        <translation>Die wiederhergestellte Version enthält eine andere Gruppe: %1 (die geladene: %2).</translation>
    </message>
    <message>
        <source>%1&apos;s name: %2 -&gt; %3.</source>
        <extracomment>%1 is the character&apos;s place (&quot;Character 2&quot;), %2 its name before, %3 after.</extracomment>
        <translation>Name von %1: %2 -&gt; %3.</translation>
    </message>
    <message>
        <source>%1&apos;s race and class: %2 -&gt; %3.</source>
        <extracomment>%1 is the character&apos;s place (&quot;Character 2&quot;), %2 its race and class before (&quot;Elf Ranger&quot;), %3 after.</extracomment>
        <translation>Rasse und Klasse von %1: %2 -&gt; %3.</translation>
    </message>
    <message>
        <source>Other data in the file differs; the file becomes %1 bytes long instead of %2.</source>
        <extracomment>%1 is the file&apos;s length in bytes after the restore, %2 its length before.</extracomment>
        <translation>Andere Daten in der Datei unterscheiden sich; die Datei wird %1 Bytes lang statt %2.</translation>
    </message>
    <message>
        <source>Other data in the file differs.</source>
        <translation>Andere Daten in der Datei unterscheiden sich.</translation>
    </message>
    <message>
        <source>%1&apos;s experience: %2 -&gt; %3 (the largest it holds: the number typed is larger).</source>
        <extracomment>%1 is a character&apos;s name, %2 its experience before, %3 the field&apos;s largest value, which is saved.</extracomment>
        <translation>Erfahrung von %1: %2 -&gt; %3 (der größte Wert, den das Feld fasst: Die eingegebene Zahl ist größer).</translation>
    </message>
    <message>
        <source>%1&apos;s experience: %2 -&gt; %3 (the field is empty).</source>
        <extracomment>%1 is a character&apos;s name, %2 its experience before, %3 is 0.</extracomment>
        <translation>Erfahrung von %1: %2 -&gt; %3 (das Feld ist leer).</translation>
    </message>
    <message>
        <source>%1&apos;s experience: %2 -&gt; %3.</source>
        <extracomment>%1 is a character&apos;s name, %2 its experience before, %3 after.</extracomment>
        <translation>Erfahrung von %1: %2 -&gt; %3.</translation>
    </message>
    <message>
        <source>Party gold: %1 -&gt; %2 (the largest it holds: the number typed is larger).</source>
        <extracomment>%1 is the gold before, %2 the field&apos;s largest value, which is saved.</extracomment>
        <translation>Gold der Gruppe: %1 -&gt; %2 (der größte Wert, den das Feld fasst: Die eingegebene Zahl ist größer).</translation>
    </message>
    <message>
        <source>Party gold: %1 -&gt; %2 (the field is empty).</source>
        <extracomment>%1 is the gold before, %2 is 0.</extracomment>
        <translation>Gold der Gruppe: %1 -&gt; %2 (das Feld ist leer).</translation>
    </message>
    <message>
        <source>Party gold: %1 -&gt; %2.</source>
        <extracomment>%1 is the gold before, %2 after.</extracomment>
        <translation>Gold der Gruppe: %1 -&gt; %2.</translation>
    </message>
    <message>
        <source>another party</source>
        <translation>eine andere Gruppe</translation>
    </message>
    <message>
        <source>1 name</source>
        <translation>1 Name</translation>
    </message>
    <message numerus="yes">
        <source>%n names</source>
        <translation>
            <numerusform>%n Name</numerusform>
            <numerusform>%n Namen</numerusform>
        </translation>
    </message>
    <message>
        <source>race and class of 1 character</source>
        <translation>Rasse und Klasse von 1 Charakter</translation>
    </message>
    <message numerus="yes">
        <source>race and class of %n characters</source>
        <translation>
            <numerusform>Rasse und Klasse von %n Charakter</numerusform>
            <numerusform>Rasse und Klasse von %n Charakteren</numerusform>
        </translation>
    </message>
    <message>
        <source>1 quest change</source>
        <translation>1 Quest-Änderung</translation>
    </message>
    <message numerus="yes">
        <source>%n quest changes</source>
        <translation>
            <numerusform>%n Quest-Änderung</numerusform>
            <numerusform>%n Quest-Änderungen</numerusform>
        </translation>
    </message>
    <message>
        <source>1 quest key added</source>
        <translation>1 Quest-Schlüssel hinzugefügt</translation>
    </message>
    <message numerus="yes">
        <source>%n quest keys added</source>
        <translation>
            <numerusform>%n Quest-Schlüssel hinzugefügt</numerusform>
            <numerusform>%n Quest-Schlüssel hinzugefügt</numerusform>
        </translation>
    </message>
    <message>
        <source>1 quest key removed</source>
        <translation>1 Quest-Schlüssel entfernt</translation>
    </message>
    <message numerus="yes">
        <source>%n quest keys removed</source>
        <translation>
            <numerusform>%n Quest-Schlüssel entfernt</numerusform>
            <numerusform>%n Quest-Schlüssel entfernt</numerusform>
        </translation>
    </message>
    <message>
        <source>experience of 1 character</source>
        <translation>Erfahrung von 1 Charakter</translation>
    </message>
    <message numerus="yes">
        <source>experience of %n characters</source>
        <translation>
            <numerusform>Erfahrung von %n Charakter</numerusform>
            <numerusform>Erfahrung von %n Charakteren</numerusform>
        </translation>
    </message>
    <message>
        <source>gold</source>
        <translation>Gold</translation>
    </message>
    <message>
        <source>other data</source>
        <translation>andere Daten</translation>
    </message>
    <message>
        <source>nothing changed</source>
        <translation>nichts geändert</translation>
    </message>
    <message>
        <source>, </source>
        <extracomment>Between the parts of the summary of a save&apos;s changes: &quot;2 quest changes, gold&quot;.</extracomment>
        <translation>, </translation>
    </message>
</context>
<context>
    <name>CharacterDisplay</name>
    <message>
        <source>Character %1</source>
        <extracomment>%1 is the character&apos;s place in the party, 1 to 4.</extracomment>
        <translation>Charakter %1</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <extracomment>%1 is the character&apos;s race, %2 its class, in the game&apos;s own words: &quot;Elf&quot; and &quot;Ranger&quot;.</extracomment>
        <translation>%1 %2</translation>
    </message>
</context>
<context>
    <name>CodePage</name>
    <message>
        <source>Thai</source>
        <translation>Thailändisch</translation>
    </message>
    <message>
        <source>Central European</source>
        <translation>Mitteleuropäisch</translation>
    </message>
    <message>
        <source>Cyrillic</source>
        <translation>Kyrillisch</translation>
    </message>
    <message>
        <source>Western</source>
        <translation>Westeuropäisch</translation>
    </message>
    <message>
        <source>Greek</source>
        <translation>Griechisch</translation>
    </message>
    <message>
        <source>Turkish</source>
        <translation>Türkisch</translation>
    </message>
    <message>
        <source>Hebrew</source>
        <translation>Hebräisch</translation>
    </message>
    <message>
        <source>Arabic</source>
        <translation>Arabisch</translation>
    </message>
    <message>
        <source>Baltic</source>
        <translation>Baltisch</translation>
    </message>
    <message>
        <source>Vietnamese</source>
        <translation>Vietnamesisch</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <extracomment>%1 is the code page&apos;s number, %2 the scripts it writes: &quot;1251 (Cyrillic)&quot;.</extracomment>
        <translation>%1 (%2)</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>--restore needs the number of a version, as --versions lists them.</source>
        <translation>--restore braucht die Nummer einer Version, wie --versions sie auflistet.</translation>
    </message>
    <message>
        <source>--codepage needs one of the code pages 874, 1250 to 1258 or 65001 (UTF-8).</source>
        <translation>--codepage braucht eine der Codepages 874, 1250 bis 1258 oder 65001 (UTF-8).</translation>
    </message>
    <message>
        <source>--language needs one of the languages %1.</source>
        <extracomment>%1: the language codes, separated by commas (&quot;en, de, fr&quot;).</extracomment>
        <translation>--language braucht eine der Sprachen %1.</translation>
    </message>
    <message>
        <source>Unknown option &quot;%1&quot;. vdhpromo --help lists the options.</source>
        <extracomment>%1: the option as typed (&quot;--bogus&quot;).</extracomment>
        <translation>Unbekannte Option &quot;%1&quot;. vdhpromo --help listet die Optionen auf.</translation>
    </message>
    <message>
        <source>--%1 and --%2 cannot be given together: vdhpromo runs one command at a time.</source>
        <extracomment>%1 and %2: two command options without their dashes (&quot;show&quot;, &quot;versions&quot;).</extracomment>
        <translation>--%1 und --%2 können nicht zusammen angegeben werden: vdhpromo führt immer nur einen Befehl aus.</translation>
    </message>
    <message>
        <source>--%1 can be given only once.</source>
        <extracomment>%1: an option without its dashes (&quot;codepage&quot;).</extracomment>
        <translation>--%1 darf nur einmal angegeben werden.</translation>
    </message>
    <message>
        <source>The window loads one saved game&apos;s file, not both &quot;%1&quot; and &quot;%2&quot;.</source>
        <extracomment>%1 and %2: the first two files named on the command line.</extracomment>
        <translation>Das Fenster lädt die Datei eines einzigen Spielstands, nicht &quot;%1&quot; und &quot;%2&quot; zugleich.</translation>
    </message>
    <message>
        <source>Usage:</source>
        <extracomment>Begins --help&apos;s usage lines; the lines below it line up after it.</extracomment>
        <translation>Aufruf:</translation>
    </message>
    <message>
        <source>--%1 needs one saved game&apos;s file.</source>
        <extracomment>%1: the command without its dashes (&quot;show&quot;).</extracomment>
        <translation>--%1 braucht die Datei eines Spielstands.</translation>
    </message>
    <message>
        <source>Puts the characters of a Vardenholm saved game on class-promotion quests, or sets their experience and the party gold. Without a command it opens the editor&apos;s window, and loads &lt;file&gt;, a saved game&apos;s header file (.HDR), when one is named.</source>
        <extracomment>--help&apos;s words on the program; the program breaks the lines.</extracomment>
        <translation>Schickt die Charaktere eines Vardenholm-Spielstands auf Beförderungsquests ihrer Klasse oder setzt ihre Erfahrung und das Gold der Gruppe. Ohne Befehl öffnet es das Fenster des Editors und lädt &lt;file&gt;, die Header-Datei eines Spielstands (.HDR), wenn eine angegeben ist.</translation>
    </message>
    <message>
        <source>Commands (one at a time; each prints its answer and ends):</source>
        <extracomment>The heading of --help&apos;s commands.</extracomment>
        <translation>Befehle (jeweils nur einer; jeder gibt seine Antwort aus und endet):</translation>
    </message>
    <message>
        <source>Options:</source>
        <extracomment>The heading of --help&apos;s options.</extracomment>
        <translation>Optionen:</translation>
    </message>
    <message>
        <source>Exit status: 0 done, 1 the command failed, 2 the command line is wrong.</source>
        <extracomment>The last line of --help: the program&apos;s exit statuses, whose numbers stay.</extracomment>
        <translation>Exit-Status: 0 erledigt, 1 der Befehl ist fehlgeschlagen, 2 die Befehlszeile ist falsch.</translation>
    </message>
    <message>
        <source>Prints what the window shows after loading &lt;file&gt; (names, race and class, quests, experience, gold).</source>
        <extracomment>--show&apos;s line in --help.</extracomment>
        <translation>Gibt aus, was das Fenster nach dem Laden von &lt;file&gt; zeigt (Namen, Rasse und Klasse, Quests, Erfahrung, Gold).</translation>
    </message>
    <message>
        <source>Lists the earlier versions kept of &lt;file&gt;, numbered from 1, the newest.</source>
        <extracomment>--versions&apos; line in --help.</extracomment>
        <translation>Listet die aufbewahrten früheren Versionen von &lt;file&gt; auf, ab 1 nummeriert, die neueste zuerst.</translation>
    </message>
    <message>
        <source>Restores version &lt;N&gt; of &lt;file&gt; (as --versions numbers them) with a save, as the window does.</source>
        <extracomment>--restore&apos;s line in --help.</extracomment>
        <translation>Stellt Version &lt;N&gt; von &lt;file&gt; (nummeriert wie bei --versions) durch Speichern wieder her, wie das Fenster.</translation>
    </message>
    <message>
        <source>Shows this help.</source>
        <extracomment>--help&apos;s line in --help.</extracomment>
        <translation>Zeigt diese Hilfe.</translation>
    </message>
    <message>
        <source>Prints the version.</source>
        <extracomment>--version&apos;s line in --help.</extracomment>
        <translation>Gibt die Version aus.</translation>
    </message>
    <message>
        <source>Shows names in Windows code page &lt;N&gt; (874, 1250 to 1258, 65001 for UTF-8) instead of the one chosen for the game&apos;s folder or the system&apos;s.</source>
        <extracomment>--codepage&apos;s line in --help.</extracomment>
        <translation>Zeigt Namen in der Windows-Codepage &lt;N&gt; (874, 1250 bis 1258, 65001 für UTF-8) statt der für den Ordner des Spiels oder für das System gewählten.</translation>
    </message>
    <message>
        <source>Speaks the language &lt;code&gt; (%1) instead of the one chosen in the window or the system&apos;s.</source>
        <extracomment>--language&apos;s line in --help: %1 is the language codes, separated by commas (&quot;en, de, fr&quot;).</extracomment>
        <translation>Verwendet die Sprache &lt;code&gt; (%1) statt der im Fenster gewählten oder der des Systems.</translation>
    </message>
</context>
<context>
    <name>EarlierVersions</name>
    <message>
        <source>%1: %2 experience, %3</source>
        <extracomment>%1 is a character&apos;s name, %2 its experience points, %3 the quest it is on.</extracomment>
        <translation>%1: %2 Erfahrungspunkte, %3</translation>
    </message>
    <message>
        <source>the version in &quot;%1&quot;</source>
        <extracomment>%1 is the backup&apos;s file name.</extracomment>
        <translation>die Version in &quot;%1&quot;</translation>
    </message>
    <message>
        <source>the folder&apos;s last backup, &quot;%1&quot;</source>
        <extracomment>%1 is the backup&apos;s file name.</extracomment>
        <translation>die letzte Sicherungskopie des Ordners, &quot;%1&quot;</translation>
    </message>
    <message>
        <source>the version replaced at %1</source>
        <extracomment>%1 is the date and time the version was replaced.</extracomment>
        <translation>die am %1 ersetzte Version</translation>
    </message>
    <message>
        <source>1 earlier version</source>
        <translation>1 frühere Version</translation>
    </message>
    <message numerus="yes">
        <source>%n earlier versions</source>
        <translation>
            <numerusform>%n frühere Version</numerusform>
            <numerusform>%n frühere Versionen</numerusform>
        </translation>
    </message>
    <message>
        <source>The previous version is in &quot;%1&quot; beside it.</source>
        <extracomment>%1 is the backup&apos;s file name.</extracomment>
        <translation>Die vorherige Version liegt daneben in &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Restored %1 to %2 (%3).</source>
        <extracomment>%1 is the saved game&apos;s file name, %2 the version restored, %3 what changed.</extracomment>
        <translation>%1 wiederhergestellt: %2 (%3).</translation>
    </message>
</context>
<context>
    <name>EditSession</name>
    <message>
        <source>Click OK to create a backup called &apos;vdhpromo.bak&apos; of the HDR file ONLY (overwriting any existing file with that name) and proceed with save</source>
        <translation>Klicken Sie auf OK, um NUR von der HDR-Datei eine Sicherungskopie namens &apos;vdhpromo.bak&apos; anzulegen (eine vorhandene Datei mit diesem Namen wird überschrieben) und mit dem Speichern fortzufahren</translation>
    </message>
    <message>
        <source>Nothing will change: the saved game is written back as it is.</source>
        <translation>Nichts wird geändert: Der Spielstand wird unverändert zurückgeschrieben.</translation>
    </message>
    <message>
        <source>This save will change:</source>
        <translation>Beim Speichern ändert sich:</translation>
    </message>
    <message>
        <source>Saved %1 (%2).</source>
        <extracomment>%1 is the saved game&apos;s file name, %2 what changed.</extracomment>
        <translation>%1 gespeichert (%2).</translation>
    </message>
    <message>
        <source>Click OK to restore %1 of %2. Which saved game it came from is not known. Its party: %3. The loaded party: %4. The current version goes to &apos;%5&apos; and into the earlier versions, so that the restore can be undone.</source>
        <extracomment>%1 is the version, %2 the saved game&apos;s file name, %3 and %4 the names of the version&apos;s party and of the loaded one, %5 the backup&apos;s file name.</extracomment>
        <translation>Klicken Sie auf OK, um für %2 Folgendes wiederherzustellen: %1. Von welchem Spielstand sie stammt, ist nicht bekannt. Ihre Gruppe: %3. Die geladene Gruppe: %4. Die aktuelle Version kommt nach &apos;%5&apos; und zu den früheren Versionen, damit sich das Wiederherstellen rückgängig machen lässt.</translation>
    </message>
    <message>
        <source>Click OK to restore %1 of %2. The current version goes to &apos;%3&apos; and into the earlier versions, so that the restore can be undone.</source>
        <extracomment>%1 is the version, %2 the saved game&apos;s file name, %3 the backup&apos;s file name.</extracomment>
        <translation>Klicken Sie auf OK, um %1 von %2 wiederherzustellen. Die aktuelle Version kommt nach &apos;%3&apos; und zu den früheren Versionen, damit sich das Wiederherstellen rückgängig machen lässt.</translation>
    </message>
</context>
<context>
    <name>HeaderFileView</name>
    <message>
        <source>Loaded %1 from VirtualStore: the copy the game reads.</source>
        <extracomment>%1 is the saved game&apos;s file name, filled in later.</extracomment>
        <translation>%1 aus dem VirtualStore geladen: die Kopie, die das Spiel liest.</translation>
    </message>
    <message>
        <source>Loaded %1. A save goes to the game&apos;s copy in VirtualStore.</source>
        <extracomment>%1 is the saved game&apos;s file name, filled in later.</extracomment>
        <translation>%1 geladen. Gespeichert wird in die Kopie des Spiels im VirtualStore.</translation>
    </message>
    <message>
        <source>Loaded %1</source>
        <extracomment>%1 is the saved game&apos;s file name, filled in later.</extracomment>
        <translation>%1 geladen</translation>
    </message>
</context>
<context>
    <name>MessageText</name>
    <message>
        <source>Invalid savegame: %1</source>
        <extracomment>%1 is the path of the saved game&apos;s header file.</extracomment>
        <translation>Ungültiger Spielstand: %1</translation>
    </message>
    <message>
        <source>Duplicate quest keys found in %1</source>
        <extracomment>%1 is the path of the saved game&apos;s header file.</extracomment>
        <translation>Doppelte Quest-Schlüssel in %1 gefunden</translation>
    </message>
    <message>
        <source>%1 is on multiple advancement quests in %2</source>
        <extracomment>%1 is a character&apos;s name, %2 the path of the saved game&apos;s header file.</extracomment>
        <translation>%1 ist in %2 auf mehreren Beförderungsquests</translation>
    </message>
    <message>
        <source>File is too short: %1</source>
        <extracomment>%1 is the path of the saved game&apos;s header file.</extracomment>
        <translation>Datei ist zu kurz: %1</translation>
    </message>
    <message>
        <source>Unable to open %1</source>
        <extracomment>%1 is the path of a file.</extracomment>
        <translation>%1 kann nicht geöffnet werden</translation>
    </message>
    <message>
        <source>Unknown error during load of %1</source>
        <extracomment>%1 is the path of the saved game&apos;s header file.</extracomment>
        <translation>Unbekannter Fehler beim Laden von %1</translation>
    </message>
    <message>
        <source>Unknown error during opening of %1</source>
        <extracomment>%1 is the path of a file.</extracomment>
        <translation>Unbekannter Fehler beim Öffnen von %1</translation>
    </message>
    <message>
        <source>Unknown error during file backup</source>
        <translation>Unbekannter Fehler beim Sichern der Datei</translation>
    </message>
    <message>
        <source>The saved game has changed since it was loaded: %1</source>
        <extracomment>%1 is the path of the saved game&apos;s header file.</extracomment>
        <translation>Der Spielstand wurde seit dem Laden geändert: %1</translation>
    </message>
    <message>
        <source>Error trying to write to new savegame
The saved game is kept in &quot;%1&quot;: %2</source>
        <extracomment>%1 is the backup&apos;s file name, %2 the backup&apos;s path.</extracomment>
        <translation>Fehler beim Schreiben des neuen Spielstands
Der Spielstand ist in &quot;%1&quot; aufbewahrt: %2</translation>
    </message>
    <message>
        <source>The last save of %1 was interrupted
Its previous version is only in &quot;%2&quot;: load it again to put that back first.</source>
        <extracomment>%1 is the path of the saved game&apos;s header file, %2 the backup&apos;s file name.</extracomment>
        <translation>Das letzte Speichern von %1 wurde unterbrochen
Die vorherige Version ist nur noch in &quot;%2&quot;: Laden Sie die Datei erneut, um sie zuerst wiederherzustellen.</translation>
    </message>
    <message>
        <source>Error trying to write to new savegame</source>
        <translation>Fehler beim Schreiben des neuen Spielstands</translation>
    </message>
    <message>
        <source>Cannot create a file in the folder %1.</source>
        <extracomment>%1 is the path of a folder.</extracomment>
        <translation>Im Ordner %1 kann keine Datei angelegt werden.</translation>
    </message>
    <message>
        <source>Cannot create a file in the folder %1: %2</source>
        <extracomment>%1 is the path of a folder, %2 the system&apos;s reason.</extracomment>
        <translation>Im Ordner %1 kann keine Datei angelegt werden: %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a folder.</source>
        <extracomment>%1 is the backup&apos;s file name.</extracomment>
        <translation>&quot;%1&quot; ist ein Ordner.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is read-only.</source>
        <extracomment>%1 is the backup&apos;s file name.</extracomment>
        <translation>&quot;%1&quot; ist schreibgeschützt.</translation>
    </message>
    <message>
        <source>The backup could not be made durable.</source>
        <translation>Die Sicherungskopie konnte nicht dauerhaft auf den Datenträger geschrieben werden.</translation>
    </message>
    <message>
        <source>The backup could not be made durable: %1</source>
        <extracomment>%1 is the system&apos;s reason.</extracomment>
        <translation>Die Sicherungskopie konnte nicht dauerhaft auf den Datenträger geschrieben werden: %1</translation>
    </message>
    <message>
        <source>The file is in use by another program.</source>
        <translation>Die Datei wird von einem anderen Programm verwendet.</translation>
    </message>
    <message>
        <source>The file is &quot;%1&quot; or another name of it: a save would make it its own backup.</source>
        <extracomment>%1 is the backup&apos;s file name.</extracomment>
        <translation>Die Datei ist &quot;%1&quot; oder ein anderer Name für sie: Beim Speichern würde sie zu ihrer eigenen Sicherungskopie.</translation>
    </message>
    <message>
        <source>The note that the file is being written in place could not be written.</source>
        <translation>Der Vermerk, dass die Datei direkt überschrieben wird, konnte nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>The note that the file is being written in place could not be written: %1</source>
        <extracomment>%1 is the system&apos;s reason.</extracomment>
        <translation>Der Vermerk, dass die Datei direkt überschrieben wird, konnte nicht geschrieben werden: %1</translation>
    </message>
    <message>
        <source>The saved game is unchanged. &quot;%1&quot; is as it was before this save: do not copy it over the saved game.</source>
        <extracomment>%1 is the backup&apos;s file name.</extracomment>
        <translation>Der Spielstand ist unverändert. &quot;%1&quot; ist wie vor diesem Speichern: Kopieren Sie diese Datei nicht über den Spielstand.</translation>
    </message>
    <message>
        <source>The saved game is unchanged. &quot;%1&quot; is as it was before this save: do not copy it over the saved game. (%2)</source>
        <extracomment>%1 is the backup&apos;s file name, %2 the system&apos;s reason.</extracomment>
        <translation>Der Spielstand ist unverändert. &quot;%1&quot; ist wie vor diesem Speichern: Kopieren Sie diese Datei nicht über den Spielstand. (%2)</translation>
    </message>
    <message>
        <source>The saved game is unchanged. &quot;%1&quot; holds the same bytes.</source>
        <extracomment>%1 is the backup&apos;s file name.</extracomment>
        <translation>Der Spielstand ist unverändert. &quot;%1&quot; enthält dieselben Bytes.</translation>
    </message>
    <message>
        <source>The saved game is unchanged. &quot;%1&quot; holds the same bytes. (%2)</source>
        <extracomment>%1 is the backup&apos;s file name, %2 the system&apos;s reason.</extracomment>
        <translation>Der Spielstand ist unverändert. &quot;%1&quot; enthält dieselben Bytes. (%2)</translation>
    </message>
    <message>
        <source>Close the game before saving: other programs cannot be seen for this file</source>
        <translation>Schließen Sie das Spiel vor dem Speichern: Andere Programme, die diese Datei verwenden, können nicht erkannt werden</translation>
    </message>
    <message>
        <source>The last save of %1 was interrupted while it wrote the file: it may be torn, neither its previous version nor the saved one.
&quot;%2&quot; beside it holds the previous version, whole.</source>
        <extracomment>%1 is the path of the saved game&apos;s header file, %2 the backup&apos;s file name.</extracomment>
        <translation>Das letzte Speichern von %1 wurde beim Schreiben der Datei unterbrochen: Die Datei ist möglicherweise nur teilweise geschrieben – weder die vorherige noch die gespeicherte Version.
&quot;%2&quot; daneben enthält die vorherige Version vollständig.</translation>
    </message>
    <message>
        <source>The last save of %1 was interrupted while it wrote the file: it may be torn, neither its previous version nor the saved one.
&quot;%2&quot; no longer holds the previous version, so it cannot be put back. Nothing was changed.</source>
        <extracomment>%1 is the path of the saved game&apos;s header file, %2 the backup&apos;s file name.</extracomment>
        <translation>Das letzte Speichern von %1 wurde beim Schreiben der Datei unterbrochen: Die Datei ist möglicherweise nur teilweise geschrieben – weder die vorherige noch die gespeicherte Version.
&quot;%2&quot; enthält die vorherige Version nicht mehr, sie kann also nicht wiederhergestellt werden. Es wurde nichts geändert.</translation>
    </message>
    <message>
        <source>Put it back in place of the file?</source>
        <translation>Die vorherige Version anstelle der Datei wiederherstellen?</translation>
    </message>
    <message>
        <source>Load the file in the editor&apos;s window to put it back.</source>
        <translation>Laden Sie die Datei im Fenster des Editors, um die vorherige Version wiederherzustellen.</translation>
    </message>
    <message>
        <source>The previous version was not kept among the earlier versions: it is larger than their limit of %1 MiB.</source>
        <extracomment>%1 is the history&apos;s size limit in mebibytes.</extracomment>
        <translation>Die vorherige Version wurde nicht unter den früheren Versionen aufbewahrt: Sie ist größer als deren Grenze von %1 MiB.</translation>
    </message>
    <message>
        <source>The previous version was not kept among the earlier versions: the disk is full.</source>
        <translation>Die vorherige Version wurde nicht unter den früheren Versionen aufbewahrt: Der Datenträger ist voll.</translation>
    </message>
    <message>
        <source>The previous version could not be kept among the earlier versions: %1 is a symbolic link to something that does not exist.</source>
        <extracomment>%1 is the path of a symbolic link.</extracomment>
        <translation>Die vorherige Version konnte nicht unter den früheren Versionen aufbewahrt werden: %1 ist eine symbolische Verknüpfung auf etwas, das nicht existiert.</translation>
    </message>
    <message>
        <source>The previous version could not be kept among the earlier versions.</source>
        <translation>Die vorherige Version konnte nicht unter den früheren Versionen aufbewahrt werden.</translation>
    </message>
    <message>
        <source>The previous version could not be kept among the earlier versions: %1.</source>
        <extracomment>%1 is the system&apos;s reason.</extracomment>
        <translation>Die vorherige Version konnte nicht unter den früheren Versionen aufbewahrt werden: %1.</translation>
    </message>
    <message>
        <source>The oldest earlier version made room on the full disk.</source>
        <translation>Die älteste frühere Version wurde gelöscht, um auf dem vollen Datenträger Platz zu schaffen.</translation>
    </message>
    <message numerus="yes">
        <source>The %n oldest earlier versions made room on the full disk.</source>
        <translation>
            <numerusform>%n frühere Version, die älteste, wurde gelöscht, um auf dem vollen Datenträger Platz zu schaffen.</numerusform>
            <numerusform>Die %n ältesten früheren Versionen wurden gelöscht, um auf dem vollen Datenträger Platz zu schaffen.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>QuestText</name>
    <message>
        <source>None (Modify XP and/or Gold)</source>
        <translation>Keine (EP/Gold ändern)</translation>
    </message>
    <message>
        <source>Not On Any Advancement Quest</source>
        <translation>Auf keiner Beförderungsquest</translation>
    </message>
    <message>
        <source>On %1 Promotion Quest</source>
        <extracomment>%1 is the promotion, in the game&apos;s own words: &quot;Fighter-&gt;Mercenary&quot;.</extracomment>
        <translation>Auf der Beförderungsquest %1</translation>
    </message>
    <message>
        <source>Warning: You do not have this quest yet. Having characters on this quest may cause problems</source>
        <translation>Warnung: Sie haben diese Quest noch nicht. Charaktere auf dieser Quest können Probleme verursachen</translation>
    </message>
    <message>
        <source>You have this quest but have not completed it. You can add or remove characters freely</source>
        <translation>Sie haben diese Quest, aber noch nicht abgeschlossen. Sie können Charaktere beliebig hinzufügen oder entfernen</translation>
    </message>
    <message>
        <source>You have completed this quest, but have not turned it in yet. You can add or remove characters freely</source>
        <translation>Sie haben diese Quest abgeschlossen, aber noch nicht abgegeben. Sie können Charaktere beliebig hinzufügen oder entfernen</translation>
    </message>
    <message>
        <source>You must pull the final lever in the %1 again to promote additional characters</source>
        <extracomment>%1 is a place in the game, in its own words: &quot;Dunmarrow Lich Lab&quot;.</extracomment>
        <translation>Sie müssen den letzten Hebel in %1 erneut ziehen, um weitere Charaktere zu befördern</translation>
    </message>
    <message>
        <source>You must go talk to %1 in %2 again to promote additional characters</source>
        <extracomment>%1 is a person in the game and %2 a place, in its own words: &quot;Haskel&quot;, &quot;Harrowmere City&quot;.</extracomment>
        <translation>Sie müssen erneut mit %1 in %2 sprechen, um weitere Charaktere zu befördern</translation>
    </message>
    <message>
        <source>This character will be on this quest</source>
        <translation>Nimmt an dieser Quest teil</translation>
    </message>
    <message>
        <source>This character is not eligible to be on this quest</source>
        <translation>Für diese Quest nicht zugelassen</translation>
    </message>
    <message>
        <source>This character will be left on this quest anyways</source>
        <translation>Bleibt trotzdem auf dieser Quest</translation>
    </message>
    <message>
        <source>This character will not be on this quest</source>
        <translation>Nimmt nicht an dieser Quest teil</translation>
    </message>
    <message>
        <source>Quest keys are inconsistant for this quest</source>
        <translation>Die Quest-Schlüssel dieser Quest sind widersprüchlich</translation>
    </message>
</context>
<context>
    <name>Rewritable</name>
    <message>
        <source>%1
This file is set to read-only.
Try again with a different file name.</source>
        <extracomment>%1 is the path of the file.</extracomment>
        <translation>%1
Diese Datei ist schreibgeschützt.
Versuchen Sie es mit einem anderen Dateinamen erneut.</translation>
    </message>
</context>
<context>
    <name>ShowCommand</name>
    <message>
        <source>%1 Experience Points</source>
        <extracomment>%1: the character&apos;s experience points, in digits.</extracomment>
        <translation>%1 Erfahrungspunkte</translation>
    </message>
    <message>
        <source>Party gold: %1</source>
        <extracomment>%1: the party&apos;s gold, in digits.</extracomment>
        <translation>Gold der Gruppe: %1</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A character&apos;s heading: %1 is its place in the party (&quot;Character 1&quot;), %2 its name.</extracomment>
        <translation>%1: %2</translation>
    </message>
</context>
<context>
    <name>SystemMenu</name>
    <message>
        <source>Code page for names...</source>
        <translation>Codepage für Namen...</translation>
    </message>
    <message>
        <source>About vdhpromo...</source>
        <translation>Über vdhpromo...</translation>
    </message>
</context>
<context>
    <name>TMainForm</name>
    <message>
        <source>STEP 1</source>
        <translation>SCHRITT 1</translation>
    </message>
    <message>
        <source>Load your saved game:</source>
        <translation>Spielstand laden:</translation>
    </message>
    <message>
        <source>Load HDR File</source>
        <translation>HDR-Datei laden</translation>
    </message>
    <message>
        <source>STEP 2</source>
        <translation>SCHRITT 2</translation>
    </message>
    <message>
        <source>Select ONE promotion to modify:</source>
        <translation>EINE Beförderung zum Ändern wählen:</translation>
    </message>
    <message>
        <source>None (Modify XP and/or Gold)</source>
        <translation>Keine (EP/Gold ändern)</translation>
    </message>
    <message>
        <source>Select Promotion</source>
        <translation>Beförderung wählen</translation>
    </message>
    <message>
        <source>STEP 3</source>
        <translation>SCHRITT 3</translation>
    </message>
    <message>
        <source>Adjust character properties:</source>
        <translation>Charakterwerte anpassen:</translation>
    </message>
    <message>
        <source>Enter New Experience Points:</source>
        <translation>Neue Erfahrungspunkte eingeben:</translation>
    </message>
    <message>
        <source>STEP 4</source>
        <translation>SCHRITT 4</translation>
    </message>
    <message>
        <source>Adjust party gold:</source>
        <translation>Gold der Gruppe anpassen:</translation>
    </message>
    <message>
        <source>Current</source>
        <translation>Aktuell</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Neu</translation>
    </message>
    <message>
        <source>STEP 5</source>
        <translation>SCHRITT 5</translation>
    </message>
    <message>
        <source>Save your saved game:</source>
        <translation>Spielstand speichern:</translation>
    </message>
    <message>
        <source>Save HDR File</source>
        <translation>HDR-Datei speichern</translation>
    </message>
</context>
<context>
    <name>VersionsCommand</name>
    <message>
        <source>Earlier versions are not kept: &quot;keep=false&quot; in the settings.</source>
        <extracomment>&quot;keep=false&quot; is the setting as written in the settings file.</extracomment>
        <translation>Frühere Versionen werden nicht aufbewahrt: &quot;keep=false&quot; in den Einstellungen.</translation>
    </message>
    <message>
        <source>Gold: %1</source>
        <extracomment>%1: the version&apos;s party gold.</extracomment>
        <translation>Gold: %1</translation>
    </message>
    <message>
        <source>Cannot be restored: %1</source>
        <extracomment>%1: why the version cannot be read.</extracomment>
        <translation>Nicht wiederherstellbar: %1</translation>
    </message>
    <message>
        <source>No earlier versions of %1 are kept.</source>
        <extracomment>%1: the saved game&apos;s header file.</extracomment>
        <translation>Von %1 werden keine früheren Versionen aufbewahrt.</translation>
    </message>
    <message>
        <source>%1  %2  %3 bytes  %4</source>
        <extracomment>One kept version: %1 its number, %2 when it was replaced, %3 its size in bytes, %4 what it holds. The columns are two spaces apart.</extracomment>
        <translation>%1  %2  %3 Bytes  %4</translation>
    </message>
    <message>
        <source>&quot;%1&quot; beside it is not listed: it is the folder&apos;s last backup, and which saved game it came from is not known.</source>
        <extracomment>%1: the backup&apos;s file name, which stays as it is.</extracomment>
        <translation>&quot;%1&quot; daneben wird nicht aufgeführt: Es ist die letzte Sicherungskopie des Ordners, und es ist nicht bekannt, von welchem Spielstand sie stammt.</translation>
    </message>
    <message>
        <source>There is no version %1 of %2: --versions lists them.</source>
        <extracomment>%1: the number asked for; %2: the saved game&apos;s header file.</extracomment>
        <translation>Es gibt keine Version %1 von %2: --versions listet sie auf.</translation>
    </message>
</context>
<context>
    <name>WindowPrompts</name>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Confirm Save</source>
        <translation>Speichern bestätigen</translation>
    </message>
    <message>
        <source>Confirm Restore</source>
        <translation>Wiederherstellen bestätigen</translation>
    </message>
    <message>
        <source>Load Again</source>
        <translation>Erneut laden</translation>
    </message>
</context>
<context>
    <name>vdhpromo::CharacterBox</name>
    <message>
        <source>%1 Experience Points</source>
        <extracomment>%1: the character&apos;s experience points, in digits.</extracomment>
        <translation>%1 Erfahrungspunkte</translation>
    </message>
    <message>
        <source>%1: quest</source>
        <extracomment>What a screen reader says for a character&apos;s quest list: %1 is the character&apos;s name.</extracomment>
        <translation>%1: Quest</translation>
    </message>
    <message>
        <source>%1: new experience</source>
        <extracomment>What a screen reader says for a character&apos;s experience edit: %1 is the character&apos;s name.</extracomment>
        <translation>%1: neue Erfahrung</translation>
    </message>
</context>
<context>
    <name>vdhpromo::TMainForm</name>
    <message>
        <source>VDH Promotion Quest Editor v%1 by Quorveth</source>
        <extracomment>The window&apos;s title: %1 is the version (&quot;1.0&quot;).</extracomment>
        <translation>VDH-Beförderungsquest-Editor v%1 von Quorveth</translation>
    </message>
    <message>
        <source>Promotion to modify</source>
        <translation>Zu ändernde Beförderung</translation>
    </message>
    <message>
        <source>New party gold</source>
        <translation>Neues Gold der Gruppe</translation>
    </message>
    <message>
        <source>About vdhpromo...</source>
        <translation>Über vdhpromo...</translation>
    </message>
    <message>
        <source>Current party gold</source>
        <translation>Aktuelles Gold der Gruppe</translation>
    </message>
    <message>
        <source>Current party gold: %1</source>
        <extracomment>%1: the party&apos;s gold, in digits.</extracomment>
        <translation>Aktuelles Gold der Gruppe: %1</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Unbekannter Fehler</translation>
    </message>
    <message>
        <source>Do you want to save the changes to %1 before loading another file?</source>
        <extracomment>%1: the loaded file&apos;s name.</extracomment>
        <translation>Möchten Sie die Änderungen an %1 speichern, bevor Sie eine andere Datei laden?</translation>
    </message>
    <message>
        <source>Select a saved game to load</source>
        <translation>Spielstand zum Laden auswählen</translation>
    </message>
    <message>
        <source>Vardenholm Savegames (*.HDR)</source>
        <translation>Vardenholm-Spielstände (*.HDR)</translation>
    </message>
    <message>
        <source>All Files (*.*)</source>
        <translation>Alle Dateien (*.*)</translation>
    </message>
    <message>
        <source>Do you want to save the changes to %1 before closing?</source>
        <extracomment>%1: the loaded file&apos;s name.</extracomment>
        <translation>Möchten Sie die Änderungen an %1 vor dem Schließen speichern?</translation>
    </message>
    <message>
        <source>Code page for names</source>
        <translation>Codepage für Namen</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>Automatic: %1</source>
        <extracomment>The code page picked for the game&apos;s folder or the system: %1 is its title.</extracomment>
        <translation>Automatisch: %1</translation>
    </message>
    <message>
        <source>Automatic (system)</source>
        <translation>Automatisch (System)</translation>
    </message>
    <message>
        <source>Do you want to save the changes to %1 before restoring an earlier version?</source>
        <extracomment>%1: the loaded file&apos;s name.</extracomment>
        <translation>Möchten Sie die Änderungen an %1 speichern, bevor Sie eine frühere Version wiederherstellen?</translation>
    </message>
</context>
<context>
    <name>vdhpromo::VersionsDialog</name>
    <message>
        <source>Last written %1</source>
        <extracomment>%1: when the backup was last written.</extracomment>
        <translation>Zuletzt geschrieben: %1</translation>
    </message>
    <message>
        <source>The folder&apos;s last backup: which saved game it came from is not known.</source>
        <translation>Die letzte Sicherungskopie des Ordners: Es ist nicht bekannt, von welchem Spielstand sie stammt.</translation>
    </message>
    <message>
        <source>Gold: %1</source>
        <extracomment>%1: the version&apos;s party gold.</extracomment>
        <translation>Gold: %1</translation>
    </message>
    <message>
        <source>Cannot be restored:
%1</source>
        <extracomment>%1: why the version cannot be read, on the lines below.</extracomment>
        <translation>Nicht wiederherstellbar:
%1</translation>
    </message>
    <message>
        <source>Earlier versions of %1</source>
        <extracomment>%1: the saved game&apos;s file name.</extracomment>
        <translation>Frühere Versionen von %1</translation>
    </message>
    <message>
        <source>No earlier versions are kept of this saved game.</source>
        <translation>Von diesem Spielstand werden keine früheren Versionen aufbewahrt.</translation>
    </message>
    <message>
        <source>Earlier versions, newest first:</source>
        <translation>Frühere Versionen, die neueste zuerst:</translation>
    </message>
    <message>
        <source>Replaced</source>
        <translation>Ersetzt</translation>
    </message>
    <message>
        <source>What it holds</source>
        <translation>Inhalt</translation>
    </message>
    <message>
        <source>&amp;Restore...</source>
        <translation>&amp;Wiederherstellen...</translation>
    </message>
    <message>
        <source>Show in &amp;folder</source>
        <translation>Im &amp;Ordner zeigen</translation>
    </message>
</context>
</TS>
