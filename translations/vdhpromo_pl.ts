<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl">
<context>
    <name>About</name>
    <message>
        <source>About Vardenholm Promotion Quest Editor</source>
        <translation>O programie Edytor zadań awansu Vardenholm</translation>
    </message>
    <message>
        <source>%1
Version %2, built with Qt %3, running on Qt %4.
Its command is vdhpromo; &quot;vdhpromo --help&quot; lists the command line&apos;s options.</source>
        <extracomment>%1: the program&apos;s title; %2: its version; %3: the Qt it was built with; %4: the Qt it runs on. &quot;vdhpromo --help&quot; is a command and stays as it is.</extracomment>
        <translation>%1
Wersja %2, zbudowana z Qt %3, działa na Qt %4.
Polecenie programu to vdhpromo; &quot;vdhpromo --help&quot; wyświetla opcje wiersza poleceń.</translation>
    </message>
    <message>
        <source>Qt (Core, Gui, Widgets) is linked into this program statically, under the GNU Lesser General Public License version 3; the licence texts of Qt, of the code inside it and of the MinGW-w64 and GCC runtimes are in the &quot;licenses&quot; folder beside the program. Qt&apos;s source is Debian&apos;s qt6-base source package of the version above; this program&apos;s source holds the script that built that Qt (scripts/build-qt-mingw) and the build files to link the program against a Qt of your own.</source>
        <translation>Qt (Core, Gui, Widgets) jest statycznie dołączone do tego programu na licencji GNU Lesser General Public License w wersji 3; teksty licencji Qt, zawartego w nim kodu oraz bibliotek uruchomieniowych MinGW-w64 i GCC znajdują się w folderze &quot;licenses&quot; obok programu. Źródłem Qt jest pakiet źródłowy qt6-base z Debiana w powyższej wersji; źródła tego programu zawierają skrypt, którym zbudowano to Qt (scripts/build-qt-mingw), oraz pliki budowania pozwalające skonsolidować program z własnym Qt.</translation>
    </message>
    <message>
        <source>Qt (Core, Gui, Widgets) is used as the system&apos;s shared libraries, under the GNU Lesser General Public License version 3; its source is the qt6-base source package of your distribution.</source>
        <translation>Qt (Core, Gui, Widgets) jest używane jako biblioteki współdzielone systemu, na licencji GNU Lesser General Public License w wersji 3; jego źródłem jest pakiet źródłowy qt6-base Twojej dystrybucji.</translation>
    </message>
    <message>
        <source>Backups: every save keeps the previous version of the saved game as &quot;%1&quot; in the saved game&apos;s own folder.</source>
        <extracomment>%1: the backup&apos;s file name, which stays as it is.</extracomment>
        <translation>Kopie zapasowe: każde zapisanie zachowuje poprzednią wersję zapisu gry jako &quot;%1&quot; w folderze tego zapisu.</translation>
    </message>
    <message>
        <source>For the loaded saved game: %1</source>
        <extracomment>%1: the loaded saved game&apos;s folder.</extracomment>
        <translation>Dla wczytanego zapisu gry: %1</translation>
    </message>
</context>
<context>
    <name>ChangeText</name>
    <message>
        <source>%1 goes onto the %2 quest.</source>
        <extracomment>%1 is a character&apos;s name, %2 a promotion in the game&apos;s words: &quot;Fighter-&gt;Crusader&quot;.</extracomment>
        <translation>%1 dołącza do zadania %2.</translation>
    </message>
    <message>
        <source>%1 comes off the %2 quest: not eligible for it.</source>
        <extracomment>%1 is a character&apos;s name, %2 a promotion in the game&apos;s words.</extracomment>
        <translation>%1 opuszcza zadanie %2: postać nie może brać w nim udziału.</translation>
    </message>
    <message>
        <source>%1 leaves the %2 quest: a character is on one promotion quest at a time.</source>
        <extracomment>%1 is a character&apos;s name, %2 the promotion whose quest it leaves, in the game&apos;s words: the character goes onto another quest.</extracomment>
        <translation>%1 opuszcza zadanie %2: postać może brać udział tylko w jednym zadaniu awansu naraz.</translation>
    </message>
    <message>
        <source>%1 comes off the %2 quest.</source>
        <extracomment>%1 is a character&apos;s name, %2 a promotion in the game&apos;s words.</extracomment>
        <translation>%1 opuszcza zadanie %2.</translation>
    </message>
    <message>
        <source>Quest key %1 is removed: the %2 quest no longer counts as turned in.</source>
        <extracomment>%1 is the quest key&apos;s number, %2 a promotion in the game&apos;s words.</extracomment>
        <translation>Klucz zadania %1 zostaje usunięty: zadanie %2 przestaje się liczyć jako oddane.</translation>
    </message>
    <message>
        <source>Quest key %1 is removed: an earlier stage of the %2 quest.</source>
        <extracomment>%1 is the quest key&apos;s number, %2 a promotion in the game&apos;s words.</extracomment>
        <translation>Klucz zadania %1 zostaje usunięty: wcześniejszy etap zadania %2.</translation>
    </message>
    <message>
        <source>Quest key %1 is removed.</source>
        <extracomment>%1 is the quest key&apos;s number.</extracomment>
        <translation>Klucz zadania %1 zostaje usunięty.</translation>
    </message>
    <message>
        <source>Quest key %1 is added: the %2 quest counts as turned in.</source>
        <extracomment>%1 is the quest key&apos;s number, %2 a promotion in the game&apos;s words.</extracomment>
        <translation>Klucz zadania %1 zostaje dodany: zadanie %2 liczy się jako oddane.</translation>
    </message>
    <message>
        <source>Quest key %1 is added: an earlier stage of the %2 quest.</source>
        <extracomment>%1 is the quest key&apos;s number, %2 a promotion in the game&apos;s words.</extracomment>
        <translation>Klucz zadania %1 zostaje dodany: wcześniejszy etap zadania %2.</translation>
    </message>
    <message>
        <source>Quest key %1 is added.</source>
        <extracomment>%1 is the quest key&apos;s number.</extracomment>
        <translation>Klucz zadania %1 zostaje dodany.</translation>
    </message>
    <message>
        <source>The restored version holds another party: %1 (the loaded one: %2).</source>
        <extracomment>%1 is the names of the restored version&apos;s four characters, %2 those of the loaded saved game&apos;s, each list joined by commas.</extracomment>
        <translation>Przywrócona wersja zawiera inną drużynę: %1 (wczytana: %2).</translation>
    </message>
    <message>
        <source>%1&apos;s name: %2 -&gt; %3.</source>
        <extracomment>%1 is the character&apos;s place (&quot;Character 2&quot;), %2 its name before, %3 after.</extracomment>
        <translation>%1 – imię: %2 -&gt; %3.</translation>
    </message>
    <message>
        <source>%1&apos;s race and class: %2 -&gt; %3.</source>
        <extracomment>%1 is the character&apos;s place (&quot;Character 2&quot;), %2 its race and class before (&quot;Elf Ranger&quot;), %3 after.</extracomment>
        <translation>%1 – rasa i klasa: %2 -&gt; %3.</translation>
    </message>
    <message>
        <source>Other data in the file differs; the file becomes %1 bytes long instead of %2.</source>
        <extracomment>%1 is the file&apos;s length in bytes after the restore, %2 its length before.</extracomment>
        <translation>Inne dane w pliku się różnią; plik będzie miał %1 B zamiast %2 B.</translation>
    </message>
    <message>
        <source>Other data in the file differs.</source>
        <translation>Inne dane w pliku się różnią.</translation>
    </message>
    <message>
        <source>%1&apos;s experience: %2 -&gt; %3 (the largest it holds: the number typed is larger).</source>
        <extracomment>%1 is a character&apos;s name, %2 its experience before, %3 the field&apos;s largest value, which is saved.</extracomment>
        <translation>%1 – doświadczenie: %2 -&gt; %3 (najwięcej, ile mieści pole: wpisana liczba jest większa).</translation>
    </message>
    <message>
        <source>%1&apos;s experience: %2 -&gt; %3 (the field is empty).</source>
        <extracomment>%1 is a character&apos;s name, %2 its experience before, %3 is 0.</extracomment>
        <translation>%1 – doświadczenie: %2 -&gt; %3 (pole jest puste).</translation>
    </message>
    <message>
        <source>%1&apos;s experience: %2 -&gt; %3.</source>
        <extracomment>%1 is a character&apos;s name, %2 its experience before, %3 after.</extracomment>
        <translation>%1 – doświadczenie: %2 -&gt; %3.</translation>
    </message>
    <message>
        <source>Party gold: %1 -&gt; %2 (the largest it holds: the number typed is larger).</source>
        <extracomment>%1 is the gold before, %2 the field&apos;s largest value, which is saved.</extracomment>
        <translation>Złoto drużyny: %1 -&gt; %2 (najwięcej, ile mieści pole: wpisana liczba jest większa).</translation>
    </message>
    <message>
        <source>Party gold: %1 -&gt; %2 (the field is empty).</source>
        <extracomment>%1 is the gold before, %2 is 0.</extracomment>
        <translation>Złoto drużyny: %1 -&gt; %2 (pole jest puste).</translation>
    </message>
    <message>
        <source>Party gold: %1 -&gt; %2.</source>
        <extracomment>%1 is the gold before, %2 after.</extracomment>
        <translation>Złoto drużyny: %1 -&gt; %2.</translation>
    </message>
    <message>
        <source>another party</source>
        <translation>inna drużyna</translation>
    </message>
    <message>
        <source>1 name</source>
        <translation>1 imię</translation>
    </message>
    <message numerus="yes">
        <source>%n names</source>
        <translation>
            <numerusform>%n imię</numerusform>
            <numerusform>%n imiona</numerusform>
            <numerusform>%n imion</numerusform>
        </translation>
    </message>
    <message>
        <source>race and class of 1 character</source>
        <translation>rasa i klasa 1 postaci</translation>
    </message>
    <message numerus="yes">
        <source>race and class of %n characters</source>
        <translation>
            <numerusform>rasa i klasa %n postaci</numerusform>
            <numerusform>rasa i klasa %n postaci</numerusform>
            <numerusform>rasa i klasa %n postaci</numerusform>
        </translation>
    </message>
    <message>
        <source>1 quest change</source>
        <translation>1 zmiana zadania</translation>
    </message>
    <message numerus="yes">
        <source>%n quest changes</source>
        <translation>
            <numerusform>%n zmiana zadania</numerusform>
            <numerusform>%n zmiany zadań</numerusform>
            <numerusform>%n zmian zadań</numerusform>
        </translation>
    </message>
    <message>
        <source>1 quest key added</source>
        <translation>1 dodany klucz zadania</translation>
    </message>
    <message numerus="yes">
        <source>%n quest keys added</source>
        <translation>
            <numerusform>%n dodany klucz zadania</numerusform>
            <numerusform>%n dodane klucze zadań</numerusform>
            <numerusform>%n dodanych kluczy zadań</numerusform>
        </translation>
    </message>
    <message>
        <source>1 quest key removed</source>
        <translation>1 usunięty klucz zadania</translation>
    </message>
    <message numerus="yes">
        <source>%n quest keys removed</source>
        <translation>
            <numerusform>%n usunięty klucz zadania</numerusform>
            <numerusform>%n usunięte klucze zadań</numerusform>
            <numerusform>%n usuniętych kluczy zadań</numerusform>
        </translation>
    </message>
    <message>
        <source>experience of 1 character</source>
        <translation>doświadczenie 1 postaci</translation>
    </message>
    <message numerus="yes">
        <source>experience of %n characters</source>
        <translation>
            <numerusform>doświadczenie %n postaci</numerusform>
            <numerusform>doświadczenie %n postaci</numerusform>
            <numerusform>doświadczenie %n postaci</numerusform>
        </translation>
    </message>
    <message>
        <source>gold</source>
        <translation>złoto</translation>
    </message>
    <message>
        <source>other data</source>
        <translation>inne dane</translation>
    </message>
    <message>
        <source>nothing changed</source>
        <translation>bez zmian</translation>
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
        <translation>Postać %1</translation>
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
        <translation>Tajski</translation>
    </message>
    <message>
        <source>Central European</source>
        <translation>Środkowoeuropejski</translation>
    </message>
    <message>
        <source>Cyrillic</source>
        <translation>Cyrylica</translation>
    </message>
    <message>
        <source>Western</source>
        <translation>Zachodnioeuropejski</translation>
    </message>
    <message>
        <source>Greek</source>
        <translation>Grecki</translation>
    </message>
    <message>
        <source>Turkish</source>
        <translation>Turecki</translation>
    </message>
    <message>
        <source>Hebrew</source>
        <translation>Hebrajski</translation>
    </message>
    <message>
        <source>Arabic</source>
        <translation>Arabski</translation>
    </message>
    <message>
        <source>Baltic</source>
        <translation>Bałtycki</translation>
    </message>
    <message>
        <source>Vietnamese</source>
        <translation>Wietnamski</translation>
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
        <translation>--restore wymaga numeru wersji, takiego jak na liście --versions.</translation>
    </message>
    <message>
        <source>--codepage needs one of the code pages 874, 1250 to 1258 or 65001 (UTF-8).</source>
        <translation>--codepage wymaga jednej ze stron kodowych: 874, 1250–1258 lub 65001 (UTF-8).</translation>
    </message>
    <message>
        <source>--language needs one of the languages %1.</source>
        <extracomment>%1: the language codes, separated by commas (&quot;en, de, fr&quot;).</extracomment>
        <translation>--language wymaga jednego z języków: %1.</translation>
    </message>
    <message>
        <source>Unknown option &quot;%1&quot;. vdhpromo --help lists the options.</source>
        <extracomment>%1: the option as typed (&quot;--bogus&quot;).</extracomment>
        <translation>Nieznana opcja &quot;%1&quot;. Lista opcji: vdhpromo --help.</translation>
    </message>
    <message>
        <source>--%1 and --%2 cannot be given together: vdhpromo runs one command at a time.</source>
        <extracomment>%1 and %2: two command options without their dashes (&quot;show&quot;, &quot;versions&quot;).</extracomment>
        <translation>Nie można podać jednocześnie --%1 i --%2: vdhpromo wykonuje jedno polecenie naraz.</translation>
    </message>
    <message>
        <source>--%1 can be given only once.</source>
        <extracomment>%1: an option without its dashes (&quot;codepage&quot;).</extracomment>
        <translation>--%1 można podać tylko raz.</translation>
    </message>
    <message>
        <source>The window loads one saved game&apos;s file, not both &quot;%1&quot; and &quot;%2&quot;.</source>
        <extracomment>%1 and %2: the first two files named on the command line.</extracomment>
        <translation>Okno wczytuje plik jednego zapisu gry, nie oba: &quot;%1&quot; i &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>Usage:</source>
        <extracomment>Begins --help&apos;s usage lines; the lines below it line up after it.</extracomment>
        <translation>Użycie:</translation>
    </message>
    <message>
        <source>--%1 needs one saved game&apos;s file.</source>
        <extracomment>%1: the command without its dashes (&quot;show&quot;).</extracomment>
        <translation>--%1 wymaga pliku jednego zapisu gry.</translation>
    </message>
    <message>
        <source>Puts the characters of a Vardenholm saved game on class-promotion quests, or sets their experience and the party gold. Without a command it opens the editor&apos;s window, and loads &lt;file&gt;, a saved game&apos;s header file (.HDR), when one is named.</source>
        <extracomment>--help&apos;s words on the program; the program breaks the lines.</extracomment>
        <translation>Przydziela postacie z&#xa0;zapisu gry Vardenholm do zadań awansu klasy albo ustawia ich doświadczenie i&#xa0;złoto drużyny. Bez polecenia otwiera okno edytora i&#xa0;wczytuje &lt;file&gt;, plik nagłówka zapisu gry (.HDR), jeśli go podano.</translation>
    </message>
    <message>
        <source>Commands (one at a time; each prints its answer and ends):</source>
        <extracomment>The heading of --help&apos;s commands.</extracomment>
        <translation>Polecenia (jedno naraz; każde wypisuje odpowiedź i kończy działanie):</translation>
    </message>
    <message>
        <source>Options:</source>
        <extracomment>The heading of --help&apos;s options.</extracomment>
        <translation>Opcje:</translation>
    </message>
    <message>
        <source>Exit status: 0 done, 1 the command failed, 2 the command line is wrong.</source>
        <extracomment>The last line of --help: the program&apos;s exit statuses, whose numbers stay.</extracomment>
        <translation>Kod wyjścia: 0&#xa0;wykonano, 1&#xa0;polecenie nie powiodło się, 2&#xa0;błędny wiersz poleceń.</translation>
    </message>
    <message>
        <source>Prints what the window shows after loading &lt;file&gt; (names, race and class, quests, experience, gold).</source>
        <extracomment>--show&apos;s line in --help.</extracomment>
        <translation>Wypisuje to, co okno pokazuje po wczytaniu &lt;file&gt; (imiona, rasa i&#xa0;klasa, zadania, doświadczenie, złoto).</translation>
    </message>
    <message>
        <source>Lists the earlier versions kept of &lt;file&gt;, numbered from 1, the newest.</source>
        <extracomment>--versions&apos; line in --help.</extracomment>
        <translation>Wyświetla zachowane wcześniejsze wersje &lt;file&gt;, numerowane od 1&#xa0;(najnowsza).</translation>
    </message>
    <message>
        <source>Restores version &lt;N&gt; of &lt;file&gt; (as --versions numbers them) with a save, as the window does.</source>
        <extracomment>--restore&apos;s line in --help.</extracomment>
        <translation>Przywraca wersję &lt;N&gt; pliku &lt;file&gt; (według numeracji --versions), zapisując go tak, jak robi to okno.</translation>
    </message>
    <message>
        <source>Shows this help.</source>
        <extracomment>--help&apos;s line in --help.</extracomment>
        <translation>Wyświetla tę pomoc.</translation>
    </message>
    <message>
        <source>Prints the version.</source>
        <extracomment>--version&apos;s line in --help.</extracomment>
        <translation>Wypisuje wersję.</translation>
    </message>
    <message>
        <source>Shows names in Windows code page &lt;N&gt; (874, 1250 to 1258, 65001 for UTF-8) instead of the one chosen for the game&apos;s folder or the system&apos;s.</source>
        <extracomment>--codepage&apos;s line in --help.</extracomment>
        <translation>Wyświetla nazwy w&#xa0;stronie kodowej Windows &lt;N&gt; (874, 1250–1258, 65001 dla UTF-8) zamiast strony wybranej dla folderu gry lub systemowej.</translation>
    </message>
    <message>
        <source>Speaks the language &lt;code&gt; (%1) instead of the one chosen in the window or the system&apos;s.</source>
        <extracomment>--language&apos;s line in --help: %1 is the language codes, separated by commas (&quot;en, de, fr&quot;).</extracomment>
        <translation>Używa języka &lt;code&gt; (%1) zamiast wybranego w&#xa0;oknie lub systemowego.</translation>
    </message>
</context>
<context>
    <name>EarlierVersions</name>
    <message>
        <source>%1: %2 experience, %3</source>
        <extracomment>%1 is a character&apos;s name, %2 its experience points, %3 the quest it is on.</extracomment>
        <translation>%1: %2 pkt doświadczenia, %3</translation>
    </message>
    <message>
        <source>the version in &quot;%1&quot;</source>
        <extracomment>%1 is the backup&apos;s file name.</extracomment>
        <translation>wersji z &quot;%1&quot;</translation>
    </message>
    <message>
        <source>the folder&apos;s last backup, &quot;%1&quot;</source>
        <extracomment>%1 is the backup&apos;s file name.</extracomment>
        <translation>ostatniej kopii zapasowej w folderze, &quot;%1&quot;</translation>
    </message>
    <message>
        <source>the version replaced at %1</source>
        <extracomment>%1 is the date and time the version was replaced.</extracomment>
        <translation>wersji zastąpionej %1</translation>
    </message>
    <message>
        <source>1 earlier version</source>
        <translation>1 wcześniejsza wersja</translation>
    </message>
    <message numerus="yes">
        <source>%n earlier versions</source>
        <translation>
            <numerusform>%n wcześniejsza wersja</numerusform>
            <numerusform>%n wcześniejsze wersje</numerusform>
            <numerusform>%n wcześniejszych wersji</numerusform>
        </translation>
    </message>
    <message>
        <source>The previous version is in &quot;%1&quot; beside it.</source>
        <extracomment>%1 is the backup&apos;s file name.</extracomment>
        <translation>Poprzednia wersja jest w &quot;%1&quot; obok niego.</translation>
    </message>
    <message>
        <source>Restored %1 to %2 (%3).</source>
        <extracomment>%1 is the saved game&apos;s file name, %2 the version restored, %3 what changed.</extracomment>
        <translation>Przywrócono %1 do %2 (%3).</translation>
    </message>
</context>
<context>
    <name>EditSession</name>
    <message>
        <source>Click OK to create a backup called &apos;vdhpromo.bak&apos; of the HDR file ONLY (overwriting any existing file with that name) and proceed with save</source>
        <translation>Kliknij OK, aby utworzyć kopię zapasową TYLKO pliku HDR o nazwie &apos;vdhpromo.bak&apos; (zastępując istniejący plik o tej nazwie) i kontynuować zapisywanie</translation>
    </message>
    <message>
        <source>Nothing will change: the saved game is written back as it is.</source>
        <translation>Nic się nie zmieni: plik zapisu gry zostanie nadpisany tą samą zawartością.</translation>
    </message>
    <message>
        <source>This save will change:</source>
        <translation>Zapisanie wprowadzi następujące zmiany:</translation>
    </message>
    <message>
        <source>Saved %1 (%2).</source>
        <extracomment>%1 is the saved game&apos;s file name, %2 what changed.</extracomment>
        <translation>Zapisano %1 (%2).</translation>
    </message>
    <message>
        <source>Click OK to restore %1 of %2. Which saved game it came from is not known. Its party: %3. The loaded party: %4. The current version goes to &apos;%5&apos; and into the earlier versions, so that the restore can be undone.</source>
        <extracomment>%1 is the version, %2 the saved game&apos;s file name, %3 and %4 the names of the version&apos;s party and of the loaded one, %5 the backup&apos;s file name.</extracomment>
        <translation>Kliknij OK, aby przywrócić plik %2 do %1. Nie wiadomo, z którego zapisu gry pochodzi ta kopia. Jej drużyna: %3. Wczytana drużyna: %4. Bieżąca wersja trafi do &apos;%5&apos; i do wcześniejszych wersji, więc przywrócenie będzie można cofnąć.</translation>
    </message>
    <message>
        <source>Click OK to restore %1 of %2. The current version goes to &apos;%3&apos; and into the earlier versions, so that the restore can be undone.</source>
        <extracomment>%1 is the version, %2 the saved game&apos;s file name, %3 the backup&apos;s file name.</extracomment>
        <translation>Kliknij OK, aby przywrócić plik %2 do %1. Bieżąca wersja trafi do &apos;%3&apos; i do wcześniejszych wersji, więc przywrócenie będzie można cofnąć.</translation>
    </message>
</context>
<context>
    <name>HeaderFileView</name>
    <message>
        <source>Loaded %1 from VirtualStore: the copy the game reads.</source>
        <extracomment>%1 is the saved game&apos;s file name, filled in later.</extracomment>
        <translation>Wczytano %1 z VirtualStore: to kopia, którą czyta gra.</translation>
    </message>
    <message>
        <source>Loaded %1. A save goes to the game&apos;s copy in VirtualStore.</source>
        <extracomment>%1 is the saved game&apos;s file name, filled in later.</extracomment>
        <translation>Wczytano %1. Zmiany zostaną zapisane w kopii gry w VirtualStore.</translation>
    </message>
    <message>
        <source>Loaded %1</source>
        <extracomment>%1 is the saved game&apos;s file name, filled in later.</extracomment>
        <translation>Wczytano %1</translation>
    </message>
</context>
<context>
    <name>MessageText</name>
    <message>
        <source>Invalid savegame: %1</source>
        <extracomment>%1 is the path of the saved game&apos;s header file.</extracomment>
        <translation>Nieprawidłowy zapis gry: %1</translation>
    </message>
    <message>
        <source>Duplicate quest keys found in %1</source>
        <extracomment>%1 is the path of the saved game&apos;s header file.</extracomment>
        <translation>Znaleziono powtórzone klucze zadań w %1</translation>
    </message>
    <message>
        <source>%1 is on multiple advancement quests in %2</source>
        <extracomment>%1 is a character&apos;s name, %2 the path of the saved game&apos;s header file.</extracomment>
        <translation>%1 bierze udział w kilku zadaniach awansu w %2</translation>
    </message>
    <message>
        <source>File is too short: %1</source>
        <extracomment>%1 is the path of the saved game&apos;s header file.</extracomment>
        <translation>Plik jest za krótki: %1</translation>
    </message>
    <message>
        <source>Unable to open %1</source>
        <extracomment>%1 is the path of a file.</extracomment>
        <translation>Nie można otworzyć %1</translation>
    </message>
    <message>
        <source>Unknown error during load of %1</source>
        <extracomment>%1 is the path of the saved game&apos;s header file.</extracomment>
        <translation>Nieznany błąd podczas wczytywania %1</translation>
    </message>
    <message>
        <source>Unknown error during opening of %1</source>
        <extracomment>%1 is the path of a file.</extracomment>
        <translation>Nieznany błąd podczas otwierania %1</translation>
    </message>
    <message>
        <source>Unknown error during file backup</source>
        <translation>Nieznany błąd podczas tworzenia kopii zapasowej pliku</translation>
    </message>
    <message>
        <source>The saved game has changed since it was loaded: %1</source>
        <extracomment>%1 is the path of the saved game&apos;s header file.</extracomment>
        <translation>Zapis gry zmienił się od czasu wczytania: %1</translation>
    </message>
    <message>
        <source>Error trying to write to new savegame
The saved game is kept in &quot;%1&quot;: %2</source>
        <extracomment>%1 is the backup&apos;s file name, %2 the backup&apos;s path.</extracomment>
        <translation>Błąd podczas zapisywania nowego zapisu gry
Zapis gry jest zachowany w &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>The last save of %1 was interrupted
Its previous version is only in &quot;%2&quot;: load it again to put that back first.</source>
        <extracomment>%1 is the path of the saved game&apos;s header file, %2 the backup&apos;s file name.</extracomment>
        <translation>Ostatnie zapisywanie %1 zostało przerwane
Poprzednia wersja jest tylko w &quot;%2&quot;: wczytaj plik ponownie, aby najpierw ją przywrócić.</translation>
    </message>
    <message>
        <source>Error trying to write to new savegame</source>
        <translation>Błąd podczas zapisywania nowego zapisu gry</translation>
    </message>
    <message>
        <source>Cannot create a file in the folder %1.</source>
        <extracomment>%1 is the path of a folder.</extracomment>
        <translation>Nie można utworzyć pliku w folderze %1.</translation>
    </message>
    <message>
        <source>Cannot create a file in the folder %1: %2</source>
        <extracomment>%1 is the path of a folder, %2 the system&apos;s reason.</extracomment>
        <translation>Nie można utworzyć pliku w folderze %1: %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a folder.</source>
        <extracomment>%1 is the backup&apos;s file name.</extracomment>
        <translation>&quot;%1&quot; jest folderem.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is read-only.</source>
        <extracomment>%1 is the backup&apos;s file name.</extracomment>
        <translation>&quot;%1&quot; jest tylko do odczytu.</translation>
    </message>
    <message>
        <source>The backup could not be made durable.</source>
        <translation>Nie udało się trwale zapisać kopii zapasowej na dysku.</translation>
    </message>
    <message>
        <source>The backup could not be made durable: %1</source>
        <extracomment>%1 is the system&apos;s reason.</extracomment>
        <translation>Nie udało się trwale zapisać kopii zapasowej na dysku: %1</translation>
    </message>
    <message>
        <source>The file is in use by another program.</source>
        <translation>Plik jest używany przez inny program.</translation>
    </message>
    <message>
        <source>The file is &quot;%1&quot; or another name of it: a save would make it its own backup.</source>
        <extracomment>%1 is the backup&apos;s file name.</extracomment>
        <translation>Ten plik to &quot;%1&quot; lub inna nazwa tego pliku: zapisanie uczyniłoby go własną kopią zapasową.</translation>
    </message>
    <message>
        <source>The note that the file is being written in place could not be written.</source>
        <translation>Nie udało się zapisać informacji, że plik jest nadpisywany w miejscu.</translation>
    </message>
    <message>
        <source>The note that the file is being written in place could not be written: %1</source>
        <extracomment>%1 is the system&apos;s reason.</extracomment>
        <translation>Nie udało się zapisać informacji, że plik jest nadpisywany w miejscu: %1</translation>
    </message>
    <message>
        <source>The saved game is unchanged. &quot;%1&quot; is as it was before this save: do not copy it over the saved game.</source>
        <extracomment>%1 is the backup&apos;s file name.</extracomment>
        <translation>Zapis gry nie został zmieniony. &quot;%1&quot; jest taki jak przed tym zapisaniem: nie kopiuj go na zapis gry.</translation>
    </message>
    <message>
        <source>The saved game is unchanged. &quot;%1&quot; is as it was before this save: do not copy it over the saved game. (%2)</source>
        <extracomment>%1 is the backup&apos;s file name, %2 the system&apos;s reason.</extracomment>
        <translation>Zapis gry nie został zmieniony. &quot;%1&quot; jest taki jak przed tym zapisaniem: nie kopiuj go na zapis gry. (%2)</translation>
    </message>
    <message>
        <source>The saved game is unchanged. &quot;%1&quot; holds the same bytes.</source>
        <extracomment>%1 is the backup&apos;s file name.</extracomment>
        <translation>Zapis gry nie został zmieniony. &quot;%1&quot; zawiera te same bajty.</translation>
    </message>
    <message>
        <source>The saved game is unchanged. &quot;%1&quot; holds the same bytes. (%2)</source>
        <extracomment>%1 is the backup&apos;s file name, %2 the system&apos;s reason.</extracomment>
        <translation>Zapis gry nie został zmieniony. &quot;%1&quot; zawiera te same bajty. (%2)</translation>
    </message>
    <message>
        <source>Close the game before saving: other programs cannot be seen for this file</source>
        <translation>Przed zapisaniem zamknij grę: nie da się sprawdzić, czy inne programy używają tego pliku</translation>
    </message>
    <message>
        <source>The last save of %1 was interrupted while it wrote the file: it may be torn, neither its previous version nor the saved one.
&quot;%2&quot; beside it holds the previous version, whole.</source>
        <extracomment>%1 is the path of the saved game&apos;s header file, %2 the backup&apos;s file name.</extracomment>
        <translation>Ostatnie zapisywanie %1 zostało przerwane w trakcie zapisu pliku: plik może być uszkodzony – ani poprzednia wersja, ani zapisana.
&quot;%2&quot; obok niego zawiera całą poprzednią wersję.</translation>
    </message>
    <message>
        <source>The last save of %1 was interrupted while it wrote the file: it may be torn, neither its previous version nor the saved one.
&quot;%2&quot; no longer holds the previous version, so it cannot be put back. Nothing was changed.</source>
        <extracomment>%1 is the path of the saved game&apos;s header file, %2 the backup&apos;s file name.</extracomment>
        <translation>Ostatnie zapisywanie %1 zostało przerwane w trakcie zapisu pliku: plik może być uszkodzony – ani poprzednia wersja, ani zapisana.
&quot;%2&quot; nie zawiera już poprzedniej wersji, więc nie można jej przywrócić. Niczego nie zmieniono.</translation>
    </message>
    <message>
        <source>Put it back in place of the file?</source>
        <translation>Przywrócić ją w miejsce pliku?</translation>
    </message>
    <message>
        <source>Load the file in the editor&apos;s window to put it back.</source>
        <translation>Wczytaj plik w oknie edytora, aby ją przywrócić.</translation>
    </message>
    <message>
        <source>The previous version was not kept among the earlier versions: it is larger than their limit of %1 MiB.</source>
        <extracomment>%1 is the history&apos;s size limit in mebibytes.</extracomment>
        <translation>Poprzednia wersja nie została zachowana wśród wcześniejszych wersji: przekracza ich limit %1 MiB.</translation>
    </message>
    <message>
        <source>The previous version was not kept among the earlier versions: the disk is full.</source>
        <translation>Poprzednia wersja nie została zachowana wśród wcześniejszych wersji: dysk jest pełny.</translation>
    </message>
    <message>
        <source>The previous version could not be kept among the earlier versions: %1 is a symbolic link to something that does not exist.</source>
        <extracomment>%1 is the path of a symbolic link.</extracomment>
        <translation>Nie udało się zachować poprzedniej wersji wśród wcześniejszych wersji: %1 jest dowiązaniem symbolicznym do czegoś, co nie istnieje.</translation>
    </message>
    <message>
        <source>The previous version could not be kept among the earlier versions.</source>
        <translation>Nie udało się zachować poprzedniej wersji wśród wcześniejszych wersji.</translation>
    </message>
    <message>
        <source>The previous version could not be kept among the earlier versions: %1.</source>
        <extracomment>%1 is the system&apos;s reason.</extracomment>
        <translation>Nie udało się zachować poprzedniej wersji wśród wcześniejszych wersji: %1.</translation>
    </message>
    <message>
        <source>The oldest earlier version made room on the full disk.</source>
        <translation>Usunięto najstarszą wcześniejszą wersję, aby zwolnić miejsce na pełnym dysku.</translation>
    </message>
    <message numerus="yes">
        <source>The %n oldest earlier versions made room on the full disk.</source>
        <translation>
            <numerusform>Usunięto %n najstarszą wcześniejszą wersję, aby zwolnić miejsce na pełnym dysku.</numerusform>
            <numerusform>Usunięto %n najstarsze wcześniejsze wersje, aby zwolnić miejsce na pełnym dysku.</numerusform>
            <numerusform>Usunięto %n najstarszych wcześniejszych wersji, aby zwolnić miejsce na pełnym dysku.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>QuestText</name>
    <message>
        <source>None (Modify XP and/or Gold)</source>
        <translation>Brak (zmiana PD i/lub złota)</translation>
    </message>
    <message>
        <source>Not On Any Advancement Quest</source>
        <translation>Bez zadania awansu</translation>
    </message>
    <message>
        <source>On %1 Promotion Quest</source>
        <extracomment>%1 is the promotion, in the game&apos;s own words: &quot;Fighter-&gt;Mercenary&quot;.</extracomment>
        <translation>Zadanie awansu %1</translation>
    </message>
    <message>
        <source>Warning: You do not have this quest yet. Having characters on this quest may cause problems</source>
        <translation>Uwaga: tego zadania jeszcze nie otrzymano. Postacie w tym zadaniu mogą sprawić problemy</translation>
    </message>
    <message>
        <source>You have this quest but have not completed it. You can add or remove characters freely</source>
        <translation>Zadanie otrzymane, ale nieukończone. Można swobodnie dodawać i usuwać postacie</translation>
    </message>
    <message>
        <source>You have completed this quest, but have not turned it in yet. You can add or remove characters freely</source>
        <translation>Zadanie jest ukończone, ale jeszcze nie oddane. Można swobodnie dodawać i usuwać postacie</translation>
    </message>
    <message>
        <source>You must pull the final lever in the %1 again to promote additional characters</source>
        <extracomment>%1 is a place in the game, in its own words: &quot;Dunmarrow Lich Lab&quot;.</extracomment>
        <translation>Aby awansować kolejne postacie, trzeba ponownie pociągnąć ostatnią dźwignię w %1</translation>
    </message>
    <message>
        <source>You must go talk to %1 in %2 again to promote additional characters</source>
        <extracomment>%1 is a person in the game and %2 a place, in its own words: &quot;Haskel&quot;, &quot;Harrowmere City&quot;.</extracomment>
        <translation>Aby awansować kolejne postacie, trzeba ponownie porozmawiać z %1 w %2</translation>
    </message>
    <message>
        <source>This character will be on this quest</source>
        <translation>Ta postać weźmie udział w tym zadaniu</translation>
    </message>
    <message>
        <source>This character is not eligible to be on this quest</source>
        <translation>Ta postać nie może brać udziału w tym zadaniu</translation>
    </message>
    <message>
        <source>This character will be left on this quest anyways</source>
        <translation>Ta postać mimo to pozostanie w tym zadaniu</translation>
    </message>
    <message>
        <source>This character will not be on this quest</source>
        <translation>Ta postać nie weźmie udziału w tym zadaniu</translation>
    </message>
    <message>
        <source>Quest keys are inconsistant for this quest</source>
        <translation>Klucze tego zadania są niespójne</translation>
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
Ten plik jest ustawiony jako tylko do odczytu.
Spróbuj ponownie z inną nazwą pliku.</translation>
    </message>
</context>
<context>
    <name>ShowCommand</name>
    <message>
        <source>%1 Experience Points</source>
        <extracomment>%1: the character&apos;s experience points, in digits.</extracomment>
        <translation>%1 pkt doświadczenia</translation>
    </message>
    <message>
        <source>Party gold: %1</source>
        <extracomment>%1: the party&apos;s gold, in digits.</extracomment>
        <translation>Złoto drużyny: %1</translation>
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
        <translation>Strona kodowa nazw...</translation>
    </message>
    <message>
        <source>About vdhpromo...</source>
        <translation>O programie vdhpromo...</translation>
    </message>
</context>
<context>
    <name>TMainForm</name>
    <message>
        <source>STEP 1</source>
        <translation>KROK 1</translation>
    </message>
    <message>
        <source>Load your saved game:</source>
        <translation>Wczytaj zapis gry:</translation>
    </message>
    <message>
        <source>Load HDR File</source>
        <translation>Wczytaj plik HDR</translation>
    </message>
    <message>
        <source>STEP 2</source>
        <translation>KROK 2</translation>
    </message>
    <message>
        <source>Select ONE promotion to modify:</source>
        <translation>Wybierz JEDEN awans do zmiany:</translation>
    </message>
    <message>
        <source>None (Modify XP and/or Gold)</source>
        <translation>Brak (zmiana PD i/lub złota)</translation>
    </message>
    <message>
        <source>Select Promotion</source>
        <translation>Wybierz awans</translation>
    </message>
    <message>
        <source>STEP 3</source>
        <translation>KROK 3</translation>
    </message>
    <message>
        <source>Adjust character properties:</source>
        <translation>Dostosuj cechy postaci:</translation>
    </message>
    <message>
        <source>Enter New Experience Points:</source>
        <translation>Nowe punkty doświadczenia:</translation>
    </message>
    <message>
        <source>STEP 4</source>
        <translation>KROK 4</translation>
    </message>
    <message>
        <source>Adjust party gold:</source>
        <translation>Dostosuj złoto drużyny:</translation>
    </message>
    <message>
        <source>Current</source>
        <translation>Obecne</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nowe</translation>
    </message>
    <message>
        <source>STEP 5</source>
        <translation>KROK 5</translation>
    </message>
    <message>
        <source>Save your saved game:</source>
        <translation>Zapisz grę:</translation>
    </message>
    <message>
        <source>Save HDR File</source>
        <translation>Zapisz plik HDR</translation>
    </message>
</context>
<context>
    <name>VersionsCommand</name>
    <message>
        <source>Earlier versions are not kept: &quot;keep=false&quot; in the settings.</source>
        <extracomment>&quot;keep=false&quot; is the setting as written in the settings file.</extracomment>
        <translation>Wcześniejsze wersje nie są zachowywane: &quot;keep=false&quot; w ustawieniach.</translation>
    </message>
    <message>
        <source>Gold: %1</source>
        <extracomment>%1: the version&apos;s party gold.</extracomment>
        <translation>Złoto: %1</translation>
    </message>
    <message>
        <source>Cannot be restored: %1</source>
        <extracomment>%1: why the version cannot be read.</extracomment>
        <translation>Nie można przywrócić: %1</translation>
    </message>
    <message>
        <source>No earlier versions of %1 are kept.</source>
        <extracomment>%1: the saved game&apos;s header file.</extracomment>
        <translation>Brak zachowanych wcześniejszych wersji %1.</translation>
    </message>
    <message>
        <source>%1  %2  %3 bytes  %4</source>
        <extracomment>One kept version: %1 its number, %2 when it was replaced, %3 its size in bytes, %4 what it holds. The columns are two spaces apart.</extracomment>
        <translation>%1  %2  %3 B  %4</translation>
    </message>
    <message>
        <source>&quot;%1&quot; beside it is not listed: it is the folder&apos;s last backup, and which saved game it came from is not known.</source>
        <extracomment>%1: the backup&apos;s file name, which stays as it is.</extracomment>
        <translation>&quot;%1&quot; obok niego nie jest wymieniony: to ostatnia kopia zapasowa w folderze i nie wiadomo, z którego zapisu gry pochodzi.</translation>
    </message>
    <message>
        <source>There is no version %1 of %2: --versions lists them.</source>
        <extracomment>%1: the number asked for; %2: the saved game&apos;s header file.</extracomment>
        <translation>Brak wersji %1 pliku %2: listę wersji pokazuje --versions.</translation>
    </message>
</context>
<context>
    <name>WindowPrompts</name>
    <message>
        <source>Error</source>
        <translation>Błąd</translation>
    </message>
    <message>
        <source>Confirm Save</source>
        <translation>Potwierdź zapisanie</translation>
    </message>
    <message>
        <source>Confirm Restore</source>
        <translation>Potwierdź przywrócenie</translation>
    </message>
    <message>
        <source>Load Again</source>
        <translation>Wczytaj ponownie</translation>
    </message>
</context>
<context>
    <name>vdhpromo::CharacterBox</name>
    <message>
        <source>%1 Experience Points</source>
        <extracomment>%1: the character&apos;s experience points, in digits.</extracomment>
        <translation>%1 pkt doświadczenia</translation>
    </message>
    <message>
        <source>%1: quest</source>
        <extracomment>What a screen reader says for a character&apos;s quest list: %1 is the character&apos;s name.</extracomment>
        <translation>%1: zadanie</translation>
    </message>
    <message>
        <source>%1: new experience</source>
        <extracomment>What a screen reader says for a character&apos;s experience edit: %1 is the character&apos;s name.</extracomment>
        <translation>%1: nowe doświadczenie</translation>
    </message>
</context>
<context>
    <name>vdhpromo::TMainForm</name>
    <message>
        <source>VDH Promotion Quest Editor v%1 by Quorveth</source>
        <extracomment>The window&apos;s title: %1 is the version (&quot;1.0&quot;).</extracomment>
        <translation>Edytor zadań awansu VDH v%1, autor: Quorveth</translation>
    </message>
    <message>
        <source>Promotion to modify</source>
        <translation>Awans do zmiany</translation>
    </message>
    <message>
        <source>New party gold</source>
        <translation>Nowe złoto drużyny</translation>
    </message>
    <message>
        <source>About vdhpromo...</source>
        <translation>O programie vdhpromo...</translation>
    </message>
    <message>
        <source>Current party gold</source>
        <translation>Obecne złoto drużyny</translation>
    </message>
    <message>
        <source>Current party gold: %1</source>
        <extracomment>%1: the party&apos;s gold, in digits.</extracomment>
        <translation>Obecne złoto drużyny: %1</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Cofnij</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Nieznany błąd</translation>
    </message>
    <message>
        <source>Do you want to save the changes to %1 before loading another file?</source>
        <extracomment>%1: the loaded file&apos;s name.</extracomment>
        <translation>Czy zapisać zmiany w %1 przed wczytaniem innego pliku?</translation>
    </message>
    <message>
        <source>Select a saved game to load</source>
        <translation>Wybierz zapis gry do wczytania</translation>
    </message>
    <message>
        <source>Vardenholm Savegames (*.HDR)</source>
        <translation>Zapisy gry Vardenholm (*.HDR)</translation>
    </message>
    <message>
        <source>All Files (*.*)</source>
        <translation>Wszystkie pliki (*.*)</translation>
    </message>
    <message>
        <source>Do you want to save the changes to %1 before closing?</source>
        <extracomment>%1: the loaded file&apos;s name.</extracomment>
        <translation>Czy zapisać zmiany w %1 przed zamknięciem?</translation>
    </message>
    <message>
        <source>Code page for names</source>
        <translation>Strona kodowa nazw</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Język</translation>
    </message>
    <message>
        <source>Automatic: %1</source>
        <extracomment>The code page picked for the game&apos;s folder or the system: %1 is its title.</extracomment>
        <translation>Automatycznie: %1</translation>
    </message>
    <message>
        <source>Automatic (system)</source>
        <translation>Automatycznie (systemowa)</translation>
    </message>
    <message>
        <source>Do you want to save the changes to %1 before restoring an earlier version?</source>
        <extracomment>%1: the loaded file&apos;s name.</extracomment>
        <translation>Czy zapisać zmiany w %1 przed przywróceniem wcześniejszej wersji?</translation>
    </message>
</context>
<context>
    <name>vdhpromo::VersionsDialog</name>
    <message>
        <source>Last written %1</source>
        <extracomment>%1: when the backup was last written.</extracomment>
        <translation>Ostatni zapis: %1</translation>
    </message>
    <message>
        <source>The folder&apos;s last backup: which saved game it came from is not known.</source>
        <translation>Ostatnia kopia zapasowa w folderze: nie wiadomo, z którego zapisu gry pochodzi.</translation>
    </message>
    <message>
        <source>Gold: %1</source>
        <extracomment>%1: the version&apos;s party gold.</extracomment>
        <translation>Złoto: %1</translation>
    </message>
    <message>
        <source>Cannot be restored:
%1</source>
        <extracomment>%1: why the version cannot be read, on the lines below.</extracomment>
        <translation>Nie można przywrócić:
%1</translation>
    </message>
    <message>
        <source>Earlier versions of %1</source>
        <extracomment>%1: the saved game&apos;s file name.</extracomment>
        <translation>Wcześniejsze wersje %1</translation>
    </message>
    <message>
        <source>No earlier versions are kept of this saved game.</source>
        <translation>Brak zachowanych wcześniejszych wersji tego zapisu gry.</translation>
    </message>
    <message>
        <source>Earlier versions, newest first:</source>
        <translation>Wcześniejsze wersje, od najnowszej:</translation>
    </message>
    <message>
        <source>Replaced</source>
        <translation>Zastąpiono</translation>
    </message>
    <message>
        <source>What it holds</source>
        <translation>Zawartość</translation>
    </message>
    <message>
        <source>&amp;Restore...</source>
        <translation>&amp;Przywróć...</translation>
    </message>
    <message>
        <source>Show in &amp;folder</source>
        <translation>Pokaż w &amp;folderze</translation>
    </message>
</context>
</TS>
