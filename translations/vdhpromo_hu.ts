<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hu">
<context>
    <name>About</name>
    <message>
        <source>About Vardenholm Promotion Quest Editor</source>
        <translation>A Vardenholm előléptetésiküldetés-szerkesztő névjegye</translation>
    </message>
    <message>
        <source>%1
Version %2, built with Qt %3, running on Qt %4.
Its command is vdhpromo; &quot;vdhpromo --help&quot; lists the command line&apos;s options.</source>
        <extracomment>%1: the program&apos;s title; %2: its version; %3: the Qt it was built with; %4: the Qt it runs on. &quot;vdhpromo --help&quot; is a command and stays as it is.</extracomment>
        <translation>%1
Verzió: %2, Qt %3 verzióval fordítva, Qt %4 verzión fut.
A program parancsa vdhpromo; a „vdhpromo --help” kiírja a parancssori kapcsolókat.</translation>
    </message>
    <message>
        <source>Qt (Core, Gui, Widgets) is linked into this program statically, under the GNU Lesser General Public License version 3; the licence texts of Qt, of the code inside it and of the MinGW-w64 and GCC runtimes are in the &quot;licenses&quot; folder beside the program. Qt&apos;s source is Debian&apos;s qt6-base source package of the version above; this program&apos;s source holds the script that built that Qt (scripts/build-qt-mingw) and the build files to link the program against a Qt of your own.</source>
        <translation>A Qt (Core, Gui, Widgets) statikusan van a programhoz szerkesztve, a GNU Lesser General Public License 3. változata szerint; a Qt, a benne lévő kód, valamint a MinGW-w64 és a GCC futtatókörnyezetének licencszövegei a program melletti „licenses” mappában találhatók. A Qt forrása a Debian fenti verziójú qt6-base forráscsomagja; a program forrása tartalmazza a Qt-t lefordító szkriptet (scripts/build-qt-mingw), valamint azokat a buildfájlokat, amelyekkel a program saját Qt-hoz szerkeszthető.</translation>
    </message>
    <message>
        <source>Qt (Core, Gui, Widgets) is used as the system&apos;s shared libraries, under the GNU Lesser General Public License version 3; its source is the qt6-base source package of your distribution.</source>
        <translation>A Qt (Core, Gui, Widgets) a rendszer megosztott könyvtáraiként használatos, a GNU Lesser General Public License 3. változata szerint; forrása az Ön disztribúciójának qt6-base forráscsomagja.</translation>
    </message>
    <message>
        <source>Backups: every save keeps the previous version of the saved game as &quot;%1&quot; in the saved game&apos;s own folder.</source>
        <extracomment>%1: the backup&apos;s file name, which stays as it is.</extracomment>
        <translation>Biztonsági másolatok: minden mentés megőrzi a mentett játék előző változatát „%1” néven, a mentett játék saját mappájában.</translation>
    </message>
    <message>
        <source>For the loaded saved game: %1</source>
        <extracomment>%1: the loaded saved game&apos;s folder.</extracomment>
        <translation>A betöltött mentett játékhoz: %1</translation>
    </message>
</context>
<context>
    <name>ChangeText</name>
    <message>
        <source>%1 goes onto the %2 quest.</source>
        <extracomment>%1 is a character&apos;s name, %2 a promotion in the game&apos;s words: &quot;Fighter-&gt;Crusader&quot;.</extracomment>
        <translation>%1 a(z) %2 küldetésre kerül.</translation>
    </message>
    <message>
        <source>%1 comes off the %2 quest: not eligible for it.</source>
        <extracomment>%1 is a character&apos;s name, %2 a promotion in the game&apos;s words.</extracomment>
        <translation>%1 lekerül a(z) %2 küldetésről: nem lehet ezen a küldetésen.</translation>
    </message>
    <message>
        <source>%1 leaves the %2 quest: a character is on one promotion quest at a time.</source>
        <extracomment>%1 is a character&apos;s name, %2 the promotion whose quest it leaves, in the game&apos;s words: the character goes onto another quest.</extracomment>
        <translation>%1 elhagyja a(z) %2 küldetést: egy karakter egyszerre csak egy előléptetési küldetésen lehet.</translation>
    </message>
    <message>
        <source>%1 comes off the %2 quest.</source>
        <extracomment>%1 is a character&apos;s name, %2 a promotion in the game&apos;s words.</extracomment>
        <translation>%1 lekerül a(z) %2 küldetésről.</translation>
    </message>
    <message>
        <source>Quest key %1 is removed: the %2 quest no longer counts as turned in.</source>
        <extracomment>%1 is the quest key&apos;s number, %2 a promotion in the game&apos;s words.</extracomment>
        <translation>Törlődik a(z) %1 számú küldetéskulcs: a(z) %2 küldetés már nem számít leadottnak.</translation>
    </message>
    <message>
        <source>Quest key %1 is removed: an earlier stage of the %2 quest.</source>
        <extracomment>%1 is the quest key&apos;s number, %2 a promotion in the game&apos;s words.</extracomment>
        <translation>Törlődik a(z) %1 számú küldetéskulcs: a(z) %2 küldetés egy korábbi szakasza.</translation>
    </message>
    <message>
        <source>Quest key %1 is removed.</source>
        <extracomment>%1 is the quest key&apos;s number.</extracomment>
        <translation>Törlődik a(z) %1 számú küldetéskulcs.</translation>
    </message>
    <message>
        <source>Quest key %1 is added: the %2 quest counts as turned in.</source>
        <extracomment>%1 is the quest key&apos;s number, %2 a promotion in the game&apos;s words.</extracomment>
        <translation>Bekerül a(z) %1 számú küldetéskulcs: a(z) %2 küldetés leadottnak számít.</translation>
    </message>
    <message>
        <source>Quest key %1 is added: an earlier stage of the %2 quest.</source>
        <extracomment>%1 is the quest key&apos;s number, %2 a promotion in the game&apos;s words.</extracomment>
        <translation>Bekerül a(z) %1 számú küldetéskulcs: a(z) %2 küldetés egy korábbi szakasza.</translation>
    </message>
    <message>
        <source>Quest key %1 is added.</source>
        <extracomment>%1 is the quest key&apos;s number.</extracomment>
        <translation>Bekerül a(z) %1 számú küldetéskulcs.</translation>
    </message>
    <message>
        <source>The restored version holds another party: %1 (the loaded one: %2).</source>
        <extracomment>%1 is the names of the restored version&apos;s four characters, %2 those of the loaded saved game&apos;s, each list joined by commas.</extracomment>
        <translation>A visszaállítandó változatban másik csapat van: %1 (a betöltött játékban: %2).</translation>
    </message>
    <message>
        <source>%1&apos;s name: %2 -&gt; %3.</source>
        <extracomment>%1 is the character&apos;s place (&quot;Character 2&quot;), %2 its name before, %3 after.</extracomment>
        <translation>%1 neve: %2 -&gt; %3.</translation>
    </message>
    <message>
        <source>%1&apos;s race and class: %2 -&gt; %3.</source>
        <extracomment>%1 is the character&apos;s place (&quot;Character 2&quot;), %2 its race and class before (&quot;Elf Ranger&quot;), %3 after.</extracomment>
        <translation>%1 faja és kasztja: %2 -&gt; %3.</translation>
    </message>
    <message>
        <source>Other data in the file differs; the file becomes %1 bytes long instead of %2.</source>
        <extracomment>%1 is the file&apos;s length in bytes after the restore, %2 its length before.</extracomment>
        <translation>A fájl egyéb adatai eltérnek; a fájl hossza %2 helyett %1 bájt lesz.</translation>
    </message>
    <message>
        <source>Other data in the file differs.</source>
        <translation>A fájl egyéb adatai eltérnek.</translation>
    </message>
    <message>
        <source>%1&apos;s experience: %2 -&gt; %3 (the largest it holds: the number typed is larger).</source>
        <extracomment>%1 is a character&apos;s name, %2 its experience before, %3 the field&apos;s largest value, which is saved.</extracomment>
        <translation>%1 tapasztalata: %2 -&gt; %3 (a legnagyobb tárolható érték: a beírt szám nagyobb ennél).</translation>
    </message>
    <message>
        <source>%1&apos;s experience: %2 -&gt; %3 (the field is empty).</source>
        <extracomment>%1 is a character&apos;s name, %2 its experience before, %3 is 0.</extracomment>
        <translation>%1 tapasztalata: %2 -&gt; %3 (a mező üres).</translation>
    </message>
    <message>
        <source>%1&apos;s experience: %2 -&gt; %3.</source>
        <extracomment>%1 is a character&apos;s name, %2 its experience before, %3 after.</extracomment>
        <translation>%1 tapasztalata: %2 -&gt; %3.</translation>
    </message>
    <message>
        <source>Party gold: %1 -&gt; %2 (the largest it holds: the number typed is larger).</source>
        <extracomment>%1 is the gold before, %2 the field&apos;s largest value, which is saved.</extracomment>
        <translation>A csapat aranya: %1 -&gt; %2 (a legnagyobb tárolható érték: a beírt szám nagyobb ennél).</translation>
    </message>
    <message>
        <source>Party gold: %1 -&gt; %2 (the field is empty).</source>
        <extracomment>%1 is the gold before, %2 is 0.</extracomment>
        <translation>A csapat aranya: %1 -&gt; %2 (a mező üres).</translation>
    </message>
    <message>
        <source>Party gold: %1 -&gt; %2.</source>
        <extracomment>%1 is the gold before, %2 after.</extracomment>
        <translation>A csapat aranya: %1 -&gt; %2.</translation>
    </message>
    <message>
        <source>another party</source>
        <translation>másik csapat</translation>
    </message>
    <message>
        <source>1 name</source>
        <translation>1 név</translation>
    </message>
    <message numerus="yes">
        <source>%n names</source>
        <translation>
            <numerusform>%n név</numerusform>
        </translation>
    </message>
    <message>
        <source>race and class of 1 character</source>
        <translation>1 karakter faja és kasztja</translation>
    </message>
    <message numerus="yes">
        <source>race and class of %n characters</source>
        <translation>
            <numerusform>%n karakter faja és kasztja</numerusform>
        </translation>
    </message>
    <message>
        <source>1 quest change</source>
        <translation>1 küldetésváltozás</translation>
    </message>
    <message numerus="yes">
        <source>%n quest changes</source>
        <translation>
            <numerusform>%n küldetésváltozás</numerusform>
        </translation>
    </message>
    <message>
        <source>1 quest key added</source>
        <translation>1 küldetéskulcs hozzáadva</translation>
    </message>
    <message numerus="yes">
        <source>%n quest keys added</source>
        <translation>
            <numerusform>%n küldetéskulcs hozzáadva</numerusform>
        </translation>
    </message>
    <message>
        <source>1 quest key removed</source>
        <translation>1 küldetéskulcs törölve</translation>
    </message>
    <message numerus="yes">
        <source>%n quest keys removed</source>
        <translation>
            <numerusform>%n küldetéskulcs törölve</numerusform>
        </translation>
    </message>
    <message>
        <source>experience of 1 character</source>
        <translation>1 karakter tapasztalata</translation>
    </message>
    <message numerus="yes">
        <source>experience of %n characters</source>
        <translation>
            <numerusform>%n karakter tapasztalata</numerusform>
        </translation>
    </message>
    <message>
        <source>gold</source>
        <translation>arany</translation>
    </message>
    <message>
        <source>other data</source>
        <translation>egyéb adatok</translation>
    </message>
    <message>
        <source>nothing changed</source>
        <translation>semmi sem változott</translation>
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
        <translation>%1. karakter</translation>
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
        <translation>thai</translation>
    </message>
    <message>
        <source>Central European</source>
        <translation>közép-európai</translation>
    </message>
    <message>
        <source>Cyrillic</source>
        <translation>cirill</translation>
    </message>
    <message>
        <source>Western</source>
        <translation>nyugat-európai</translation>
    </message>
    <message>
        <source>Greek</source>
        <translation>görög</translation>
    </message>
    <message>
        <source>Turkish</source>
        <translation>török</translation>
    </message>
    <message>
        <source>Hebrew</source>
        <translation>héber</translation>
    </message>
    <message>
        <source>Arabic</source>
        <translation>arab</translation>
    </message>
    <message>
        <source>Baltic</source>
        <translation>balti</translation>
    </message>
    <message>
        <source>Vietnamese</source>
        <translation>vietnami</translation>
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
        <translation>A --restore kapcsolóhoz egy változat sorszáma kell, ahogyan a --versions felsorolja őket.</translation>
    </message>
    <message>
        <source>--codepage needs one of the code pages 874, 1250 to 1258 or 65001 (UTF-8).</source>
        <translation>A --codepage kapcsolóhoz a következő kódlapok egyike kell: 874, 1250–1258 vagy 65001 (UTF-8).</translation>
    </message>
    <message>
        <source>--language needs one of the languages %1.</source>
        <extracomment>%1: the language codes, separated by commas (&quot;en, de, fr&quot;).</extracomment>
        <translation>A --language kapcsolóhoz a következő nyelvek egyike kell: %1.</translation>
    </message>
    <message>
        <source>Unknown option &quot;%1&quot;. vdhpromo --help lists the options.</source>
        <extracomment>%1: the option as typed (&quot;--bogus&quot;).</extracomment>
        <translation>Ismeretlen kapcsoló: „%1”. A kapcsolókat a vdhpromo --help sorolja fel.</translation>
    </message>
    <message>
        <source>--%1 and --%2 cannot be given together: vdhpromo runs one command at a time.</source>
        <extracomment>%1 and %2: two command options without their dashes (&quot;show&quot;, &quot;versions&quot;).</extracomment>
        <translation>A --%1 és a --%2 nem adható meg együtt: a vdhpromo egyszerre egy parancsot futtat.</translation>
    </message>
    <message>
        <source>--%1 can be given only once.</source>
        <extracomment>%1: an option without its dashes (&quot;codepage&quot;).</extracomment>
        <translation>A --%1 csak egyszer adható meg.</translation>
    </message>
    <message>
        <source>The window loads one saved game&apos;s file, not both &quot;%1&quot; and &quot;%2&quot;.</source>
        <extracomment>%1 and %2: the first two files named on the command line.</extracomment>
        <translation>Az ablak egy mentett játék fájlját tölti be, nem kettőt („%1” és „%2”).</translation>
    </message>
    <message>
        <source>Usage:</source>
        <extracomment>Begins --help&apos;s usage lines; the lines below it line up after it.</extracomment>
        <translation>Indítás:</translation>
    </message>
    <message>
        <source>--%1 needs one saved game&apos;s file.</source>
        <extracomment>%1: the command without its dashes (&quot;show&quot;).</extracomment>
        <translation>A --%1 egy mentett játék fájlját igényli.</translation>
    </message>
    <message>
        <source>Puts the characters of a Vardenholm saved game on class-promotion quests, or sets their experience and the party gold. Without a command it opens the editor&apos;s window, and loads &lt;file&gt;, a saved game&apos;s header file (.HDR), when one is named.</source>
        <extracomment>--help&apos;s words on the program; the program breaks the lines.</extracomment>
        <translation>Egy Vardenholm mentett játék karaktereit előléptetési küldetésekre teszi, vagy beállítja a tapasztalatukat és a csapat aranyát. Parancs nélkül megnyitja a szerkesztő ablakát, és ha meg van adva &lt;file&gt; (egy mentett játék fejlécfájlja, .HDR), betölti azt.</translation>
    </message>
    <message>
        <source>Commands (one at a time; each prints its answer and ends):</source>
        <extracomment>The heading of --help&apos;s commands.</extracomment>
        <translation>Parancsok (egyszerre egy; mindegyik kiírja a választ, majd kilép):</translation>
    </message>
    <message>
        <source>Options:</source>
        <extracomment>The heading of --help&apos;s options.</extracomment>
        <translation>Kapcsolók:</translation>
    </message>
    <message>
        <source>Exit status: 0 done, 1 the command failed, 2 the command line is wrong.</source>
        <extracomment>The last line of --help: the program&apos;s exit statuses, whose numbers stay.</extracomment>
        <translation>Kilépési kód: 0 kész, 1 a parancs sikertelen, 2 hibás a parancssor.</translation>
    </message>
    <message>
        <source>Prints what the window shows after loading &lt;file&gt; (names, race and class, quests, experience, gold).</source>
        <extracomment>--show&apos;s line in --help.</extracomment>
        <translation>Kiírja, amit az ablak a &lt;file&gt; betöltése után mutat (nevek, faj és kaszt, küldetések, tapasztalat, arany).</translation>
    </message>
    <message>
        <source>Lists the earlier versions kept of &lt;file&gt;, numbered from 1, the newest.</source>
        <extracomment>--versions&apos; line in --help.</extracomment>
        <translation>Felsorolja a &lt;file&gt; megőrzött korábbi változatait, 1-től számozva, a legújabbal kezdve.</translation>
    </message>
    <message>
        <source>Restores version &lt;N&gt; of &lt;file&gt; (as --versions numbers them) with a save, as the window does.</source>
        <extracomment>--restore&apos;s line in --help.</extracomment>
        <translation>Mentéssel visszaállítja a &lt;file&gt; &lt;N&gt;. változatát (a --versions számozása szerint), ahogy az ablak is teszi.</translation>
    </message>
    <message>
        <source>Shows this help.</source>
        <extracomment>--help&apos;s line in --help.</extracomment>
        <translation>Megjeleníti ezt a súgót.</translation>
    </message>
    <message>
        <source>Prints the version.</source>
        <extracomment>--version&apos;s line in --help.</extracomment>
        <translation>Kiírja a verziót.</translation>
    </message>
    <message>
        <source>Shows names in Windows code page &lt;N&gt; (874, 1250 to 1258, 65001 for UTF-8) instead of the one chosen for the game&apos;s folder or the system&apos;s.</source>
        <extracomment>--codepage&apos;s line in --help.</extracomment>
        <translation>A neveket a(z) &lt;N&gt; Windows-kódlapon jeleníti meg (874, 1250–1258, UTF-8 esetén 65001) a játék mappájához választott vagy a rendszer kódlapja helyett.</translation>
    </message>
    <message>
        <source>Speaks the language &lt;code&gt; (%1) instead of the one chosen in the window or the system&apos;s.</source>
        <extracomment>--language&apos;s line in --help: %1 is the language codes, separated by commas (&quot;en, de, fr&quot;).</extracomment>
        <translation>A(z) &lt;code&gt; nyelvet használja (%1) az ablakban választott vagy a rendszer nyelve helyett.</translation>
    </message>
</context>
<context>
    <name>EarlierVersions</name>
    <message>
        <source>%1: %2 experience, %3</source>
        <extracomment>%1 is a character&apos;s name, %2 its experience points, %3 the quest it is on.</extracomment>
        <translation>%1: %2 tapasztalati pont, %3</translation>
    </message>
    <message>
        <source>the version in &quot;%1&quot;</source>
        <extracomment>%1 is the backup&apos;s file name.</extracomment>
        <translation>a „%1” fájlban lévő változat</translation>
    </message>
    <message>
        <source>the folder&apos;s last backup, &quot;%1&quot;</source>
        <extracomment>%1 is the backup&apos;s file name.</extracomment>
        <translation>a mappa legutóbbi biztonsági másolata („%1”)</translation>
    </message>
    <message>
        <source>the version replaced at %1</source>
        <extracomment>%1 is the date and time the version was replaced.</extracomment>
        <translation>a %1 időpontban lecserélt változat</translation>
    </message>
    <message>
        <source>1 earlier version</source>
        <translation>1 korábbi változat</translation>
    </message>
    <message numerus="yes">
        <source>%n earlier versions</source>
        <translation>
            <numerusform>%n korábbi változat</numerusform>
        </translation>
    </message>
    <message>
        <source>The previous version is in &quot;%1&quot; beside it.</source>
        <extracomment>%1 is the backup&apos;s file name.</extracomment>
        <translation>Az előző változat a mellette lévő „%1” fájlban van.</translation>
    </message>
    <message>
        <source>Restored %1 to %2 (%3).</source>
        <extracomment>%1 is the saved game&apos;s file name, %2 the version restored, %3 what changed.</extracomment>
        <translation>%1 visszaállítva: %2 (%3).</translation>
    </message>
</context>
<context>
    <name>EditSession</name>
    <message>
        <source>Click OK to create a backup called &apos;vdhpromo.bak&apos; of the HDR file ONLY (overwriting any existing file with that name) and proceed with save</source>
        <translation>Kattintson az OK gombra, hogy „vdhpromo.bak” néven biztonsági másolat készüljön KIZÁRÓLAG a HDR fájlról (az ilyen nevű meglévő fájl felülíródik), és folytatódjon a mentés</translation>
    </message>
    <message>
        <source>Nothing will change: the saved game is written back as it is.</source>
        <translation>Semmi sem változik: a mentett játék változatlanul íródik vissza.</translation>
    </message>
    <message>
        <source>This save will change:</source>
        <translation>A mentés a következőket változtatja meg:</translation>
    </message>
    <message>
        <source>Saved %1 (%2).</source>
        <extracomment>%1 is the saved game&apos;s file name, %2 what changed.</extracomment>
        <translation>%1 mentve (%2).</translation>
    </message>
    <message>
        <source>Click OK to restore %1 of %2. Which saved game it came from is not known. Its party: %3. The loaded party: %4. The current version goes to &apos;%5&apos; and into the earlier versions, so that the restore can be undone.</source>
        <extracomment>%1 is the version, %2 the saved game&apos;s file name, %3 and %4 the names of the version&apos;s party and of the loaded one, %5 the backup&apos;s file name.</extracomment>
        <translation>Kattintson az OK gombra, és %1 visszakerül a(z) %2 fájlba. Nem tudni, melyik mentett játékból készült. A benne lévő csapat: %3. A betöltött csapat: %4. A jelenlegi változat a „%5” fájlba és a korábbi változatok közé kerül, így a visszaállítás visszavonható.</translation>
    </message>
    <message>
        <source>Click OK to restore %1 of %2. The current version goes to &apos;%3&apos; and into the earlier versions, so that the restore can be undone.</source>
        <extracomment>%1 is the version, %2 the saved game&apos;s file name, %3 the backup&apos;s file name.</extracomment>
        <translation>Kattintson az OK gombra, és %1 visszakerül a(z) %2 fájlba. A jelenlegi változat a „%3” fájlba és a korábbi változatok közé kerül, így a visszaállítás visszavonható.</translation>
    </message>
</context>
<context>
    <name>HeaderFileView</name>
    <message>
        <source>Loaded %1 from VirtualStore: the copy the game reads.</source>
        <extracomment>%1 is the saved game&apos;s file name, filled in later.</extracomment>
        <translation>%1 betöltve a VirtualStore-ból: ezt a másolatot olvassa a játék.</translation>
    </message>
    <message>
        <source>Loaded %1. A save goes to the game&apos;s copy in VirtualStore.</source>
        <extracomment>%1 is the saved game&apos;s file name, filled in later.</extracomment>
        <translation>%1 betöltve. A mentés a játék VirtualStore-beli másolatába kerül.</translation>
    </message>
    <message>
        <source>Loaded %1</source>
        <extracomment>%1 is the saved game&apos;s file name, filled in later.</extracomment>
        <translation>%1 betöltve</translation>
    </message>
</context>
<context>
    <name>MessageText</name>
    <message>
        <source>Invalid savegame: %1</source>
        <extracomment>%1 is the path of the saved game&apos;s header file.</extracomment>
        <translation>Érvénytelen mentett játék: %1</translation>
    </message>
    <message>
        <source>Duplicate quest keys found in %1</source>
        <extracomment>%1 is the path of the saved game&apos;s header file.</extracomment>
        <translation>Ismétlődő küldetéskulcsok találhatók: %1</translation>
    </message>
    <message>
        <source>%1 is on multiple advancement quests in %2</source>
        <extracomment>%1 is a character&apos;s name, %2 the path of the saved game&apos;s header file.</extracomment>
        <translation>%1 egyszerre több előléptetési küldetésen van itt: %2</translation>
    </message>
    <message>
        <source>File is too short: %1</source>
        <extracomment>%1 is the path of the saved game&apos;s header file.</extracomment>
        <translation>A fájl túl rövid: %1</translation>
    </message>
    <message>
        <source>Unable to open %1</source>
        <extracomment>%1 is the path of a file.</extracomment>
        <translation>Nem sikerült megnyitni: %1</translation>
    </message>
    <message>
        <source>Unknown error during load of %1</source>
        <extracomment>%1 is the path of the saved game&apos;s header file.</extracomment>
        <translation>Ismeretlen hiba a betöltés közben: %1</translation>
    </message>
    <message>
        <source>Unknown error during opening of %1</source>
        <extracomment>%1 is the path of a file.</extracomment>
        <translation>Ismeretlen hiba a megnyitás közben: %1</translation>
    </message>
    <message>
        <source>Unknown error during file backup</source>
        <translation>Ismeretlen hiba a fájl biztonsági mentése közben</translation>
    </message>
    <message>
        <source>The saved game has changed since it was loaded: %1</source>
        <extracomment>%1 is the path of the saved game&apos;s header file.</extracomment>
        <translation>A mentett játék a betöltése óta megváltozott: %1</translation>
    </message>
    <message>
        <source>Error trying to write to new savegame
The saved game is kept in &quot;%1&quot;: %2</source>
        <extracomment>%1 is the backup&apos;s file name, %2 the backup&apos;s path.</extracomment>
        <translation>Hiba az új mentett játék írása közben
A mentett játék megmaradt „%1” néven: %2</translation>
    </message>
    <message>
        <source>The last save of %1 was interrupted
Its previous version is only in &quot;%2&quot;: load it again to put that back first.</source>
        <extracomment>%1 is the path of the saved game&apos;s header file, %2 the backup&apos;s file name.</extracomment>
        <translation>A legutóbbi mentés megszakadt: %1
Az előző változat csak itt van meg: „%2”. Először töltse be újra a fájlt, hogy az visszakerüljön.</translation>
    </message>
    <message>
        <source>Error trying to write to new savegame</source>
        <translation>Hiba az új mentett játék írása közben</translation>
    </message>
    <message>
        <source>Cannot create a file in the folder %1.</source>
        <extracomment>%1 is the path of a folder.</extracomment>
        <translation>Nem hozható létre fájl ebben a mappában: %1.</translation>
    </message>
    <message>
        <source>Cannot create a file in the folder %1: %2</source>
        <extracomment>%1 is the path of a folder, %2 the system&apos;s reason.</extracomment>
        <translation>Nem hozható létre fájl ebben a mappában: %1: %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a folder.</source>
        <extracomment>%1 is the backup&apos;s file name.</extracomment>
        <translation>„%1” egy mappa.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is read-only.</source>
        <extracomment>%1 is the backup&apos;s file name.</extracomment>
        <translation>„%1” csak olvasható.</translation>
    </message>
    <message>
        <source>The backup could not be made durable.</source>
        <translation>A biztonsági másolatot nem sikerült tartósan a lemezre írni.</translation>
    </message>
    <message>
        <source>The backup could not be made durable: %1</source>
        <extracomment>%1 is the system&apos;s reason.</extracomment>
        <translation>A biztonsági másolatot nem sikerült tartósan a lemezre írni: %1</translation>
    </message>
    <message>
        <source>The file is in use by another program.</source>
        <translation>A fájlt egy másik program használja.</translation>
    </message>
    <message>
        <source>The file is &quot;%1&quot; or another name of it: a save would make it its own backup.</source>
        <extracomment>%1 is the backup&apos;s file name.</extracomment>
        <translation>A fájl maga „%1”, vagy annak egy másik neve: a mentés a saját biztonsági másolatává tenné.</translation>
    </message>
    <message>
        <source>The note that the file is being written in place could not be written.</source>
        <translation>Nem sikerült rögzíteni, hogy a fájl helyben íródik felül.</translation>
    </message>
    <message>
        <source>The note that the file is being written in place could not be written: %1</source>
        <extracomment>%1 is the system&apos;s reason.</extracomment>
        <translation>Nem sikerült rögzíteni, hogy a fájl helyben íródik felül: %1</translation>
    </message>
    <message>
        <source>The saved game is unchanged. &quot;%1&quot; is as it was before this save: do not copy it over the saved game.</source>
        <extracomment>%1 is the backup&apos;s file name.</extracomment>
        <translation>A mentett játék változatlan. „%1” olyan, amilyen e mentés előtt volt: ne másolja rá a mentett játékra.</translation>
    </message>
    <message>
        <source>The saved game is unchanged. &quot;%1&quot; is as it was before this save: do not copy it over the saved game. (%2)</source>
        <extracomment>%1 is the backup&apos;s file name, %2 the system&apos;s reason.</extracomment>
        <translation>A mentett játék változatlan. „%1” olyan, amilyen e mentés előtt volt: ne másolja rá a mentett játékra. (%2)</translation>
    </message>
    <message>
        <source>The saved game is unchanged. &quot;%1&quot; holds the same bytes.</source>
        <extracomment>%1 is the backup&apos;s file name.</extracomment>
        <translation>A mentett játék változatlan. „%1” ugyanazokat a bájtokat tartalmazza.</translation>
    </message>
    <message>
        <source>The saved game is unchanged. &quot;%1&quot; holds the same bytes. (%2)</source>
        <extracomment>%1 is the backup&apos;s file name, %2 the system&apos;s reason.</extracomment>
        <translation>A mentett játék változatlan. „%1” ugyanazokat a bájtokat tartalmazza. (%2)</translation>
    </message>
    <message>
        <source>Close the game before saving: other programs cannot be seen for this file</source>
        <translation>Mentés előtt zárja be a játékot: nem látható, mely más programok használják ezt a fájlt</translation>
    </message>
    <message>
        <source>The last save of %1 was interrupted while it wrote the file: it may be torn, neither its previous version nor the saved one.
&quot;%2&quot; beside it holds the previous version, whole.</source>
        <extracomment>%1 is the path of the saved game&apos;s header file, %2 the backup&apos;s file name.</extracomment>
        <translation>A legutóbbi mentés a fájl írása közben megszakadt (%1): a fájl sérült lehet, se nem az előző, se nem a mentett változat.
A mellette lévő „%2” épen tartalmazza az előző változatot.</translation>
    </message>
    <message>
        <source>The last save of %1 was interrupted while it wrote the file: it may be torn, neither its previous version nor the saved one.
&quot;%2&quot; no longer holds the previous version, so it cannot be put back. Nothing was changed.</source>
        <extracomment>%1 is the path of the saved game&apos;s header file, %2 the backup&apos;s file name.</extracomment>
        <translation>A legutóbbi mentés a fájl írása közben megszakadt (%1): a fájl sérült lehet, se nem az előző, se nem a mentett változat.
„%2” már nem az előző változatot tartalmazza, így az nem állítható vissza. Semmi sem változott.</translation>
    </message>
    <message>
        <source>Put it back in place of the file?</source>
        <translation>Visszaállítja az előző változatot a fájl helyére?</translation>
    </message>
    <message>
        <source>Load the file in the editor&apos;s window to put it back.</source>
        <translation>A visszaállításhoz töltse be a fájlt a szerkesztő ablakában.</translation>
    </message>
    <message>
        <source>The previous version was not kept among the earlier versions: it is larger than their limit of %1 MiB.</source>
        <extracomment>%1 is the history&apos;s size limit in mebibytes.</extracomment>
        <translation>Az előző változat nem került a korábbi változatok közé: nagyobb, mint azok %1 MiB-os korlátja.</translation>
    </message>
    <message>
        <source>The previous version was not kept among the earlier versions: the disk is full.</source>
        <translation>Az előző változat nem került a korábbi változatok közé: megtelt a lemez.</translation>
    </message>
    <message>
        <source>The previous version could not be kept among the earlier versions: %1 is a symbolic link to something that does not exist.</source>
        <extracomment>%1 is the path of a symbolic link.</extracomment>
        <translation>Az előző változatot nem sikerült a korábbi változatok közé menteni: %1 nem létező célra mutató szimbolikus link.</translation>
    </message>
    <message>
        <source>The previous version could not be kept among the earlier versions.</source>
        <translation>Az előző változatot nem sikerült a korábbi változatok közé menteni.</translation>
    </message>
    <message>
        <source>The previous version could not be kept among the earlier versions: %1.</source>
        <extracomment>%1 is the system&apos;s reason.</extracomment>
        <translation>Az előző változatot nem sikerült a korábbi változatok közé menteni: %1.</translation>
    </message>
    <message>
        <source>The oldest earlier version made room on the full disk.</source>
        <translation>A legrégebbi korábbi változat törlődött, hogy helyet szabadítson fel a megtelt lemezen.</translation>
    </message>
    <message numerus="yes">
        <source>The %n oldest earlier versions made room on the full disk.</source>
        <translation>
            <numerusform>A %n legrégebbi korábbi változat törlődött, hogy helyet szabadítson fel a megtelt lemezen.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>QuestText</name>
    <message>
        <source>None (Modify XP and/or Gold)</source>
        <translation>Nincs (TP/arany módosítása)</translation>
    </message>
    <message>
        <source>Not On Any Advancement Quest</source>
        <translation>Nincs előléptetési küldetésen</translation>
    </message>
    <message>
        <source>On %1 Promotion Quest</source>
        <extracomment>%1 is the promotion, in the game&apos;s own words: &quot;Fighter-&gt;Mercenary&quot;.</extracomment>
        <translation>%1 előléptetési küldetésen</translation>
    </message>
    <message>
        <source>Warning: You do not have this quest yet. Having characters on this quest may cause problems</source>
        <translation>Figyelem: még nem kapta meg ezt a küldetést. Ha karakterek vannak ezen a küldetésen, az problémákat okozhat</translation>
    </message>
    <message>
        <source>You have this quest but have not completed it. You can add or remove characters freely</source>
        <translation>Megvan ez a küldetés, de még nem teljesítette. Szabadon hozzáadhat vagy eltávolíthat karaktereket</translation>
    </message>
    <message>
        <source>You have completed this quest, but have not turned it in yet. You can add or remove characters freely</source>
        <translation>Teljesítette ezt a küldetést, de még nem adta le. Szabadon hozzáadhat vagy eltávolíthat karaktereket</translation>
    </message>
    <message>
        <source>You must pull the final lever in the %1 again to promote additional characters</source>
        <extracomment>%1 is a place in the game, in its own words: &quot;Dunmarrow Lich Lab&quot;.</extracomment>
        <translation>További karakterek előléptetéséhez ismét meg kell húznia az utolsó kart itt: %1</translation>
    </message>
    <message>
        <source>You must go talk to %1 in %2 again to promote additional characters</source>
        <extracomment>%1 is a person in the game and %2 a place, in its own words: &quot;Haskel&quot;, &quot;Harrowmere City&quot;.</extracomment>
        <translation>További karakterek előléptetéséhez ismét beszélnie kell vele: %1 (helyszín: %2)</translation>
    </message>
    <message>
        <source>This character will be on this quest</source>
        <translation>Ez a karakter ezen a küldetésen lesz</translation>
    </message>
    <message>
        <source>This character is not eligible to be on this quest</source>
        <translation>Ez a karakter nem lehet ezen a küldetésen</translation>
    </message>
    <message>
        <source>This character will be left on this quest anyways</source>
        <translation>Ez a karakter ettől függetlenül ezen a küldetésen marad</translation>
    </message>
    <message>
        <source>This character will not be on this quest</source>
        <translation>Ez a karakter nem lesz ezen a küldetésen</translation>
    </message>
    <message>
        <source>Quest keys are inconsistant for this quest</source>
        <translation>A küldetés kulcsai ellentmondanak egymásnak</translation>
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
Ez a fájl csak olvasható.
Próbálja újra egy másik fájlnévvel.</translation>
    </message>
</context>
<context>
    <name>ShowCommand</name>
    <message>
        <source>%1 Experience Points</source>
        <extracomment>%1: the character&apos;s experience points, in digits.</extracomment>
        <translation>%1 tapasztalati pont</translation>
    </message>
    <message>
        <source>Party gold: %1</source>
        <extracomment>%1: the party&apos;s gold, in digits.</extracomment>
        <translation>A csapat aranya: %1</translation>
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
        <translation>Kódlap a nevekhez...</translation>
    </message>
    <message>
        <source>About vdhpromo...</source>
        <translation>A vdhpromo névjegye...</translation>
    </message>
</context>
<context>
    <name>TMainForm</name>
    <message>
        <source>STEP 1</source>
        <translation>1. LÉPÉS</translation>
    </message>
    <message>
        <source>Load your saved game:</source>
        <translation>Töltse be a mentett játékot:</translation>
    </message>
    <message>
        <source>Load HDR File</source>
        <translation>HDR fájl betöltése</translation>
    </message>
    <message>
        <source>STEP 2</source>
        <translation>2. LÉPÉS</translation>
    </message>
    <message>
        <source>Select ONE promotion to modify:</source>
        <translation>Válasszon EGY módosítandó előléptetést:</translation>
    </message>
    <message>
        <source>None (Modify XP and/or Gold)</source>
        <translation>Nincs (TP/arany módosítása)</translation>
    </message>
    <message>
        <source>Select Promotion</source>
        <translation>Előléptetés kiválasztása</translation>
    </message>
    <message>
        <source>STEP 3</source>
        <translation>3. LÉPÉS</translation>
    </message>
    <message>
        <source>Adjust character properties:</source>
        <translation>Módosítsa a karakterek tulajdonságait:</translation>
    </message>
    <message>
        <source>Enter New Experience Points:</source>
        <translation>Új tapasztalati pont:</translation>
    </message>
    <message>
        <source>STEP 4</source>
        <translation>4. LÉPÉS</translation>
    </message>
    <message>
        <source>Adjust party gold:</source>
        <translation>Módosítsa a csapat aranyát:</translation>
    </message>
    <message>
        <source>Current</source>
        <translation>Jelenlegi</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Új</translation>
    </message>
    <message>
        <source>STEP 5</source>
        <translation>5. LÉPÉS</translation>
    </message>
    <message>
        <source>Save your saved game:</source>
        <translation>Mentse el a játékot:</translation>
    </message>
    <message>
        <source>Save HDR File</source>
        <translation>HDR fájl mentése</translation>
    </message>
</context>
<context>
    <name>VersionsCommand</name>
    <message>
        <source>Earlier versions are not kept: &quot;keep=false&quot; in the settings.</source>
        <extracomment>&quot;keep=false&quot; is the setting as written in the settings file.</extracomment>
        <translation>A korábbi változatok nem maradnak meg: a beállításokban „keep=false” szerepel.</translation>
    </message>
    <message>
        <source>Gold: %1</source>
        <extracomment>%1: the version&apos;s party gold.</extracomment>
        <translation>Arany: %1</translation>
    </message>
    <message>
        <source>Cannot be restored: %1</source>
        <extracomment>%1: why the version cannot be read.</extracomment>
        <translation>Nem állítható vissza: %1</translation>
    </message>
    <message>
        <source>No earlier versions of %1 are kept.</source>
        <extracomment>%1: the saved game&apos;s header file.</extracomment>
        <translation>Nincsenek megőrzött korábbi változatok ehhez: %1.</translation>
    </message>
    <message>
        <source>%1  %2  %3 bytes  %4</source>
        <extracomment>One kept version: %1 its number, %2 when it was replaced, %3 its size in bytes, %4 what it holds. The columns are two spaces apart.</extracomment>
        <translation>%1  %2  %3 bájt  %4</translation>
    </message>
    <message>
        <source>&quot;%1&quot; beside it is not listed: it is the folder&apos;s last backup, and which saved game it came from is not known.</source>
        <extracomment>%1: the backup&apos;s file name, which stays as it is.</extracomment>
        <translation>A mellette lévő „%1” nem szerepel a listán: ez a mappa legutóbbi biztonsági másolata, és nem tudni, melyik mentett játékból készült.</translation>
    </message>
    <message>
        <source>There is no version %1 of %2: --versions lists them.</source>
        <extracomment>%1: the number asked for; %2: the saved game&apos;s header file.</extracomment>
        <translation>Nincs %1. változat ehhez: %2. A változatokat a --versions sorolja fel.</translation>
    </message>
</context>
<context>
    <name>WindowPrompts</name>
    <message>
        <source>Error</source>
        <translation>Hiba</translation>
    </message>
    <message>
        <source>Confirm Save</source>
        <translation>Mentés megerősítése</translation>
    </message>
    <message>
        <source>Confirm Restore</source>
        <translation>Visszaállítás megerősítése</translation>
    </message>
    <message>
        <source>Load Again</source>
        <translation>Újratöltés</translation>
    </message>
</context>
<context>
    <name>vdhpromo::CharacterBox</name>
    <message>
        <source>%1 Experience Points</source>
        <extracomment>%1: the character&apos;s experience points, in digits.</extracomment>
        <translation>%1 tapasztalati pont</translation>
    </message>
    <message>
        <source>%1: quest</source>
        <extracomment>What a screen reader says for a character&apos;s quest list: %1 is the character&apos;s name.</extracomment>
        <translation>%1: küldetés</translation>
    </message>
    <message>
        <source>%1: new experience</source>
        <extracomment>What a screen reader says for a character&apos;s experience edit: %1 is the character&apos;s name.</extracomment>
        <translation>%1: új tapasztalat</translation>
    </message>
</context>
<context>
    <name>vdhpromo::TMainForm</name>
    <message>
        <source>VDH Promotion Quest Editor v%1 by Quorveth</source>
        <extracomment>The window&apos;s title: %1 is the version (&quot;1.0&quot;).</extracomment>
        <translation>VDH előléptetésiküldetés-szerkesztő v%1 – készítette: Quorveth</translation>
    </message>
    <message>
        <source>Promotion to modify</source>
        <translation>Módosítandó előléptetés</translation>
    </message>
    <message>
        <source>New party gold</source>
        <translation>A csapat új aranya</translation>
    </message>
    <message>
        <source>About vdhpromo...</source>
        <translation>A vdhpromo névjegye...</translation>
    </message>
    <message>
        <source>Current party gold</source>
        <translation>A csapat jelenlegi aranya</translation>
    </message>
    <message>
        <source>Current party gold: %1</source>
        <extracomment>%1: the party&apos;s gold, in digits.</extracomment>
        <translation>A csapat jelenlegi aranya: %1</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Visszavonás</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Ismeretlen hiba</translation>
    </message>
    <message>
        <source>Do you want to save the changes to %1 before loading another file?</source>
        <extracomment>%1: the loaded file&apos;s name.</extracomment>
        <translation>Menti a(z) %1 fájl módosításait, mielőtt másik fájlt tölt be?</translation>
    </message>
    <message>
        <source>Select a saved game to load</source>
        <translation>Válassza ki a betöltendő mentett játékot</translation>
    </message>
    <message>
        <source>Vardenholm Savegames (*.HDR)</source>
        <translation>Vardenholm mentett játékok (*.HDR)</translation>
    </message>
    <message>
        <source>All Files (*.*)</source>
        <translation>Minden fájl (*.*)</translation>
    </message>
    <message>
        <source>Do you want to save the changes to %1 before closing?</source>
        <extracomment>%1: the loaded file&apos;s name.</extracomment>
        <translation>Menti a(z) %1 fájl módosításait bezárás előtt?</translation>
    </message>
    <message>
        <source>Code page for names</source>
        <translation>Kódlap a nevekhez</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Nyelv</translation>
    </message>
    <message>
        <source>Automatic: %1</source>
        <extracomment>The code page picked for the game&apos;s folder or the system: %1 is its title.</extracomment>
        <translation>Automatikus: %1</translation>
    </message>
    <message>
        <source>Automatic (system)</source>
        <translation>Automatikus (rendszer)</translation>
    </message>
    <message>
        <source>Do you want to save the changes to %1 before restoring an earlier version?</source>
        <extracomment>%1: the loaded file&apos;s name.</extracomment>
        <translation>Menti a(z) %1 fájl módosításait, mielőtt egy korábbi változatot visszaállít?</translation>
    </message>
</context>
<context>
    <name>vdhpromo::VersionsDialog</name>
    <message>
        <source>Last written %1</source>
        <extracomment>%1: when the backup was last written.</extracomment>
        <translation>Utoljára írva: %1</translation>
    </message>
    <message>
        <source>The folder&apos;s last backup: which saved game it came from is not known.</source>
        <translation>A mappa legutóbbi biztonsági másolata: nem tudni, melyik mentett játékból készült.</translation>
    </message>
    <message>
        <source>Gold: %1</source>
        <extracomment>%1: the version&apos;s party gold.</extracomment>
        <translation>Arany: %1</translation>
    </message>
    <message>
        <source>Cannot be restored:
%1</source>
        <extracomment>%1: why the version cannot be read, on the lines below.</extracomment>
        <translation>Nem állítható vissza:
%1</translation>
    </message>
    <message>
        <source>Earlier versions of %1</source>
        <extracomment>%1: the saved game&apos;s file name.</extracomment>
        <translation>Korábbi változatok – %1</translation>
    </message>
    <message>
        <source>No earlier versions are kept of this saved game.</source>
        <translation>Ennek a mentett játéknak nincsenek megőrzött korábbi változatai.</translation>
    </message>
    <message>
        <source>Earlier versions, newest first:</source>
        <translation>Korábbi változatok, a legújabb elöl:</translation>
    </message>
    <message>
        <source>Replaced</source>
        <translation>Lecserélve</translation>
    </message>
    <message>
        <source>What it holds</source>
        <translation>Tartalom</translation>
    </message>
    <message>
        <source>&amp;Restore...</source>
        <translation>&amp;Visszaállítás...</translation>
    </message>
    <message>
        <source>Show in &amp;folder</source>
        <translation>Megjelenítés a &amp;mappában</translation>
    </message>
</context>
</TS>
