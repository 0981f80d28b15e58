<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name>About</name>
    <message>
        <source>About Vardenholm Promotion Quest Editor</source>
        <translation>О редакторе квестов повышения Vardenholm</translation>
    </message>
    <message>
        <source>%1
Version %2, built with Qt %3, running on Qt %4.
Its command is vdhpromo; &quot;vdhpromo --help&quot; lists the command line&apos;s options.</source>
        <extracomment>%1: the program&apos;s title; %2: its version; %3: the Qt it was built with; %4: the Qt it runs on. &quot;vdhpromo --help&quot; is a command and stays as it is.</extracomment>
        <translation>%1
Версия %2, собрана с Qt %3, работает на Qt %4.
Команда программы — vdhpromo; «vdhpromo --help» выводит параметры командной строки.</translation>
    </message>
    <message>
        <source>Qt (Core, Gui, Widgets) is linked into this program statically, under the GNU Lesser General Public License version 3; the licence texts of Qt, of the code inside it and of the MinGW-w64 and GCC runtimes are in the &quot;licenses&quot; folder beside the program. Qt&apos;s source is Debian&apos;s qt6-base source package of the version above; this program&apos;s source holds the script that built that Qt (scripts/build-qt-mingw) and the build files to link the program against a Qt of your own.</source>
        <translation>Qt (Core, Gui, Widgets) статически скомпонована с этой программой на условиях GNU Lesser General Public License версии 3; тексты лицензий Qt, входящего в неё кода и сред выполнения MinGW-w64 и GCC находятся в папке «licenses» рядом с программой. Исходный код Qt — исходный пакет qt6-base из Debian указанной выше версии; исходный код этой программы содержит сценарий, которым собрана эта Qt (scripts/build-qt-mingw), и файлы сборки, позволяющие скомпоновать программу с вашей собственной Qt.</translation>
    </message>
    <message>
        <source>Qt (Core, Gui, Widgets) is used as the system&apos;s shared libraries, under the GNU Lesser General Public License version 3; its source is the qt6-base source package of your distribution.</source>
        <translation>Qt (Core, Gui, Widgets) используется как общие библиотеки системы на условиях GNU Lesser General Public License версии 3; её исходный код — исходный пакет qt6-base вашего дистрибутива.</translation>
    </message>
    <message>
        <source>Backups: every save keeps the previous version of the saved game as &quot;%1&quot; in the saved game&apos;s own folder.</source>
        <extracomment>%1: the backup&apos;s file name, which stays as it is.</extracomment>
        <translation>Резервные копии: при каждом сохранении предыдущая версия сохранённой игры остаётся в файле «%1» в папке этой сохранённой игры.</translation>
    </message>
    <message>
        <source>For the loaded saved game: %1</source>
        <extracomment>%1: the loaded saved game&apos;s folder.</extracomment>
        <translation>Для загруженной сохранённой игры: %1</translation>
    </message>
</context>
<context>
    <name>ChangeText</name>
    <message>
        <source>%1 goes onto the %2 quest.</source>
        <extracomment>%1 is a character&apos;s name, %2 a promotion in the game&apos;s words: &quot;Fighter-&gt;Crusader&quot;.</extracomment>
        <translation>%1 добавляется в квест %2.</translation>
    </message>
    <message>
        <source>%1 comes off the %2 quest: not eligible for it.</source>
        <extracomment>%1 is a character&apos;s name, %2 a promotion in the game&apos;s words.</extracomment>
        <translation>%1 убирается из квеста %2: этот квест персонажу недоступен.</translation>
    </message>
    <message>
        <source>%1 leaves the %2 quest: a character is on one promotion quest at a time.</source>
        <extracomment>%1 is a character&apos;s name, %2 the promotion whose quest it leaves, in the game&apos;s words: the character goes onto another quest.</extracomment>
        <translation>%1 покидает квест %2: персонаж может быть только на одном квесте повышения одновременно.</translation>
    </message>
    <message>
        <source>%1 comes off the %2 quest.</source>
        <extracomment>%1 is a character&apos;s name, %2 a promotion in the game&apos;s words.</extracomment>
        <translation>%1 убирается из квеста %2.</translation>
    </message>
    <message>
        <source>Quest key %1 is removed: the %2 quest no longer counts as turned in.</source>
        <extracomment>%1 is the quest key&apos;s number, %2 a promotion in the game&apos;s words.</extracomment>
        <translation>Ключ квеста %1 удаляется: квест %2 больше не считается сданным.</translation>
    </message>
    <message>
        <source>Quest key %1 is removed: an earlier stage of the %2 quest.</source>
        <extracomment>%1 is the quest key&apos;s number, %2 a promotion in the game&apos;s words.</extracomment>
        <translation>Ключ квеста %1 удаляется: это более ранний этап квеста %2.</translation>
    </message>
    <message>
        <source>Quest key %1 is removed.</source>
        <extracomment>%1 is the quest key&apos;s number.</extracomment>
        <translation>Ключ квеста %1 удаляется.</translation>
    </message>
    <message>
        <source>Quest key %1 is added: the %2 quest counts as turned in.</source>
        <extracomment>%1 is the quest key&apos;s number, %2 a promotion in the game&apos;s words.</extracomment>
        <translation>Ключ квеста %1 добавляется: квест %2 считается сданным.</translation>
    </message>
    <message>
        <source>Quest key %1 is added: an earlier stage of the %2 quest.</source>
        <extracomment>%1 is the quest key&apos;s number, %2 a promotion in the game&apos;s words.</extracomment>
        <translation>Ключ квеста %1 добавляется: это более ранний этап квеста %2.</translation>
    </message>
    <message>
        <source>Quest key %1 is added.</source>
        <extracomment>%1 is the quest key&apos;s number.</extracomment>
        <translation>Ключ квеста %1 добавляется.</translation>
    </message>
    <message>
        <source>The restored version holds another party: %1 (the loaded one: %2).</source>
        <extracomment>%1 is the names of the restored version&apos;s four characters, %2 those of the loaded saved game&apos;s, each list joined by commas.</extracomment>
        <translation>В восстанавливаемой версии другой отряд: %1 (в загруженной игре: %2).</translation>
    </message>
    <message>
        <source>%1&apos;s name: %2 -&gt; %3.</source>
        <extracomment>%1 is the character&apos;s place (&quot;Character 2&quot;), %2 its name before, %3 after.</extracomment>
        <translation>%1: имя %2 -&gt; %3.</translation>
    </message>
    <message>
        <source>%1&apos;s race and class: %2 -&gt; %3.</source>
        <extracomment>%1 is the character&apos;s place (&quot;Character 2&quot;), %2 its race and class before (&quot;Elf Ranger&quot;), %3 after.</extracomment>
        <translation>%1: раса и класс %2 -&gt; %3.</translation>
    </message>
    <message>
        <source>Other data in the file differs; the file becomes %1 bytes long instead of %2.</source>
        <extracomment>%1 is the file&apos;s length in bytes after the restore, %2 its length before.</extracomment>
        <translation>Другие данные в файле отличаются; размер файла станет %1 байт вместо %2.</translation>
    </message>
    <message>
        <source>Other data in the file differs.</source>
        <translation>Другие данные в файле отличаются.</translation>
    </message>
    <message>
        <source>%1&apos;s experience: %2 -&gt; %3 (the largest it holds: the number typed is larger).</source>
        <extracomment>%1 is a character&apos;s name, %2 its experience before, %3 the field&apos;s largest value, which is saved.</extracomment>
        <translation>%1: опыт %2 -&gt; %3 (наибольшее возможное значение: введённое число больше).</translation>
    </message>
    <message>
        <source>%1&apos;s experience: %2 -&gt; %3 (the field is empty).</source>
        <extracomment>%1 is a character&apos;s name, %2 its experience before, %3 is 0.</extracomment>
        <translation>%1: опыт %2 -&gt; %3 (поле пустое).</translation>
    </message>
    <message>
        <source>%1&apos;s experience: %2 -&gt; %3.</source>
        <extracomment>%1 is a character&apos;s name, %2 its experience before, %3 after.</extracomment>
        <translation>%1: опыт %2 -&gt; %3.</translation>
    </message>
    <message>
        <source>Party gold: %1 -&gt; %2 (the largest it holds: the number typed is larger).</source>
        <extracomment>%1 is the gold before, %2 the field&apos;s largest value, which is saved.</extracomment>
        <translation>Золото отряда: %1 -&gt; %2 (наибольшее возможное значение: введённое число больше).</translation>
    </message>
    <message>
        <source>Party gold: %1 -&gt; %2 (the field is empty).</source>
        <extracomment>%1 is the gold before, %2 is 0.</extracomment>
        <translation>Золото отряда: %1 -&gt; %2 (поле пустое).</translation>
    </message>
    <message>
        <source>Party gold: %1 -&gt; %2.</source>
        <extracomment>%1 is the gold before, %2 after.</extracomment>
        <translation>Золото отряда: %1 -&gt; %2.</translation>
    </message>
    <message>
        <source>another party</source>
        <translation>другой отряд</translation>
    </message>
    <message>
        <source>1 name</source>
        <translation>1 имя</translation>
    </message>
    <message numerus="yes">
        <source>%n names</source>
        <translation>
            <numerusform>%n имя</numerusform>
            <numerusform>%n имени</numerusform>
            <numerusform>%n имён</numerusform>
        </translation>
    </message>
    <message>
        <source>race and class of 1 character</source>
        <translation>раса и класс 1 персонажа</translation>
    </message>
    <message numerus="yes">
        <source>race and class of %n characters</source>
        <translation>
            <numerusform>раса и класс %n персонажа</numerusform>
            <numerusform>раса и класс %n персонажей</numerusform>
            <numerusform>раса и класс %n персонажей</numerusform>
        </translation>
    </message>
    <message>
        <source>1 quest change</source>
        <translation>1 изменение квестов</translation>
    </message>
    <message numerus="yes">
        <source>%n quest changes</source>
        <translation>
            <numerusform>%n изменение квестов</numerusform>
            <numerusform>%n изменения квестов</numerusform>
            <numerusform>%n изменений квестов</numerusform>
        </translation>
    </message>
    <message>
        <source>1 quest key added</source>
        <translation>добавлен 1 ключ квеста</translation>
    </message>
    <message numerus="yes">
        <source>%n quest keys added</source>
        <translation>
            <numerusform>добавлен %n ключ квеста</numerusform>
            <numerusform>добавлено %n ключа квестов</numerusform>
            <numerusform>добавлено %n ключей квестов</numerusform>
        </translation>
    </message>
    <message>
        <source>1 quest key removed</source>
        <translation>удалён 1 ключ квеста</translation>
    </message>
    <message numerus="yes">
        <source>%n quest keys removed</source>
        <translation>
            <numerusform>удалён %n ключ квеста</numerusform>
            <numerusform>удалено %n ключа квестов</numerusform>
            <numerusform>удалено %n ключей квестов</numerusform>
        </translation>
    </message>
    <message>
        <source>experience of 1 character</source>
        <translation>опыт 1 персонажа</translation>
    </message>
    <message numerus="yes">
        <source>experience of %n characters</source>
        <translation>
            <numerusform>опыт %n персонажа</numerusform>
            <numerusform>опыт %n персонажей</numerusform>
            <numerusform>опыт %n персонажей</numerusform>
        </translation>
    </message>
    <message>
        <source>gold</source>
        <translation>золото</translation>
    </message>
    <message>
        <source>other data</source>
        <translation>другие данные</translation>
    </message>
    <message>
        <source>nothing changed</source>
        <translation>ничего не изменилось</translation>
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
        <translation>Персонаж %1</translation>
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
        <translation>тайская</translation>
    </message>
    <message>
        <source>Central European</source>
        <translation>центральноевропейская</translation>
    </message>
    <message>
        <source>Cyrillic</source>
        <translation>кириллица</translation>
    </message>
    <message>
        <source>Western</source>
        <translation>западноевропейская</translation>
    </message>
    <message>
        <source>Greek</source>
        <translation>греческая</translation>
    </message>
    <message>
        <source>Turkish</source>
        <translation>турецкая</translation>
    </message>
    <message>
        <source>Hebrew</source>
        <translation>иврит</translation>
    </message>
    <message>
        <source>Arabic</source>
        <translation>арабская</translation>
    </message>
    <message>
        <source>Baltic</source>
        <translation>балтийская</translation>
    </message>
    <message>
        <source>Vietnamese</source>
        <translation>вьетнамская</translation>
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
        <translation>--restore требует номер версии в том виде, как их перечисляет --versions.</translation>
    </message>
    <message>
        <source>--codepage needs one of the code pages 874, 1250 to 1258 or 65001 (UTF-8).</source>
        <translation>--codepage требует одну из кодовых страниц: 874, 1250–1258 или 65001 (UTF-8).</translation>
    </message>
    <message>
        <source>--language needs one of the languages %1.</source>
        <extracomment>%1: the language codes, separated by commas (&quot;en, de, fr&quot;).</extracomment>
        <translation>--language требует один из языков: %1.</translation>
    </message>
    <message>
        <source>Unknown option &quot;%1&quot;. vdhpromo --help lists the options.</source>
        <extracomment>%1: the option as typed (&quot;--bogus&quot;).</extracomment>
        <translation>Неизвестный параметр «%1». Список параметров выводит vdhpromo --help.</translation>
    </message>
    <message>
        <source>--%1 and --%2 cannot be given together: vdhpromo runs one command at a time.</source>
        <extracomment>%1 and %2: two command options without their dashes (&quot;show&quot;, &quot;versions&quot;).</extracomment>
        <translation>--%1 и --%2 нельзя указывать вместе: vdhpromo выполняет одну команду за раз.</translation>
    </message>
    <message>
        <source>--%1 can be given only once.</source>
        <extracomment>%1: an option without its dashes (&quot;codepage&quot;).</extracomment>
        <translation>--%1 можно указать только один раз.</translation>
    </message>
    <message>
        <source>The window loads one saved game&apos;s file, not both &quot;%1&quot; and &quot;%2&quot;.</source>
        <extracomment>%1 and %2: the first two files named on the command line.</extracomment>
        <translation>Окно загружает один файл сохранённой игры, а не сразу «%1» и «%2».</translation>
    </message>
    <message>
        <source>Usage:</source>
        <extracomment>Begins --help&apos;s usage lines; the lines below it line up after it.</extracomment>
        <translation>Вызов:</translation>
    </message>
    <message>
        <source>--%1 needs one saved game&apos;s file.</source>
        <extracomment>%1: the command without its dashes (&quot;show&quot;).</extracomment>
        <translation>--%1 требует один файл сохранённой игры.</translation>
    </message>
    <message>
        <source>Puts the characters of a Vardenholm saved game on class-promotion quests, or sets their experience and the party gold. Without a command it opens the editor&apos;s window, and loads &lt;file&gt;, a saved game&apos;s header file (.HDR), when one is named.</source>
        <extracomment>--help&apos;s words on the program; the program breaks the lines.</extracomment>
        <translation>Ставит персонажей сохранённой игры Vardenholm на квесты повышения класса или задаёт их опыт и&#xa0;золото отряда. Без команды открывает окно редактора, а&#xa0;если указан &lt;file&gt; (файл заголовка сохранённой игры, .HDR), загружает его.</translation>
    </message>
    <message>
        <source>Commands (one at a time; each prints its answer and ends):</source>
        <extracomment>The heading of --help&apos;s commands.</extracomment>
        <translation>Команды (по одной; каждая выводит ответ и завершается):</translation>
    </message>
    <message>
        <source>Options:</source>
        <extracomment>The heading of --help&apos;s options.</extracomment>
        <translation>Параметры:</translation>
    </message>
    <message>
        <source>Exit status: 0 done, 1 the command failed, 2 the command line is wrong.</source>
        <extracomment>The last line of --help: the program&apos;s exit statuses, whose numbers stay.</extracomment>
        <translation>Код завершения: 0&#xa0;— выполнено, 1&#xa0;— команда не удалась, 2&#xa0;— неверная командная строка.</translation>
    </message>
    <message>
        <source>Prints what the window shows after loading &lt;file&gt; (names, race and class, quests, experience, gold).</source>
        <extracomment>--show&apos;s line in --help.</extracomment>
        <translation>Выводит то, что показывает окно после загрузки &lt;file&gt; (имена, раса и&#xa0;класс, квесты, опыт, золото).</translation>
    </message>
    <message>
        <source>Lists the earlier versions kept of &lt;file&gt;, numbered from 1, the newest.</source>
        <extracomment>--versions&apos; line in --help.</extracomment>
        <translation>Перечисляет хранимые прежние версии &lt;file&gt;, нумеруя их с&#xa0;1&#xa0;(самая новая).</translation>
    </message>
    <message>
        <source>Restores version &lt;N&gt; of &lt;file&gt; (as --versions numbers them) with a save, as the window does.</source>
        <extracomment>--restore&apos;s line in --help.</extracomment>
        <translation>Восстанавливает версию &lt;N&gt; файла &lt;file&gt; (номер из списка --versions) с&#xa0;сохранением, как это делает окно.</translation>
    </message>
    <message>
        <source>Shows this help.</source>
        <extracomment>--help&apos;s line in --help.</extracomment>
        <translation>Показывает эту справку.</translation>
    </message>
    <message>
        <source>Prints the version.</source>
        <extracomment>--version&apos;s line in --help.</extracomment>
        <translation>Выводит версию.</translation>
    </message>
    <message>
        <source>Shows names in Windows code page &lt;N&gt; (874, 1250 to 1258, 65001 for UTF-8) instead of the one chosen for the game&apos;s folder or the system&apos;s.</source>
        <extracomment>--codepage&apos;s line in --help.</extracomment>
        <translation>Показывает имена в&#xa0;кодовой странице Windows &lt;N&gt; (874, 1250–1258, 65001 для UTF-8) вместо выбранной для папки игры или системной.</translation>
    </message>
    <message>
        <source>Speaks the language &lt;code&gt; (%1) instead of the one chosen in the window or the system&apos;s.</source>
        <extracomment>--language&apos;s line in --help: %1 is the language codes, separated by commas (&quot;en, de, fr&quot;).</extracomment>
        <translation>Использует язык &lt;code&gt; (%1) вместо выбранного в&#xa0;окне или системного.</translation>
    </message>
</context>
<context>
    <name>EarlierVersions</name>
    <message>
        <source>%1: %2 experience, %3</source>
        <extracomment>%1 is a character&apos;s name, %2 its experience points, %3 the quest it is on.</extracomment>
        <translation>%1: опыт %2, %3</translation>
    </message>
    <message>
        <source>the version in &quot;%1&quot;</source>
        <extracomment>%1 is the backup&apos;s file name.</extracomment>
        <translation>версия из «%1»</translation>
    </message>
    <message>
        <source>the folder&apos;s last backup, &quot;%1&quot;</source>
        <extracomment>%1 is the backup&apos;s file name.</extracomment>
        <translation>последняя резервная копия папки, «%1»</translation>
    </message>
    <message>
        <source>the version replaced at %1</source>
        <extracomment>%1 is the date and time the version was replaced.</extracomment>
        <translation>версия, заменённая %1</translation>
    </message>
    <message>
        <source>1 earlier version</source>
        <translation>1 прежняя версия</translation>
    </message>
    <message numerus="yes">
        <source>%n earlier versions</source>
        <translation>
            <numerusform>%n прежняя версия</numerusform>
            <numerusform>%n прежние версии</numerusform>
            <numerusform>%n прежних версий</numerusform>
        </translation>
    </message>
    <message>
        <source>The previous version is in &quot;%1&quot; beside it.</source>
        <extracomment>%1 is the backup&apos;s file name.</extracomment>
        <translation>Предыдущая версия — в «%1» рядом с ним.</translation>
    </message>
    <message>
        <source>Restored %1 to %2 (%3).</source>
        <extracomment>%1 is the saved game&apos;s file name, %2 the version restored, %3 what changed.</extracomment>
        <translation>Файл %1 восстановлен: %2 (%3).</translation>
    </message>
</context>
<context>
    <name>EditSession</name>
    <message>
        <source>Click OK to create a backup called &apos;vdhpromo.bak&apos; of the HDR file ONLY (overwriting any existing file with that name) and proceed with save</source>
        <translation>Нажмите OK, чтобы создать резервную копию «vdhpromo.bak» ТОЛЬКО файла HDR (существующий файл с таким именем будет перезаписан) и продолжить сохранение</translation>
    </message>
    <message>
        <source>Nothing will change: the saved game is written back as it is.</source>
        <translation>Ничего не изменится: сохранённая игра будет записана как есть.</translation>
    </message>
    <message>
        <source>This save will change:</source>
        <translation>При сохранении изменится следующее:</translation>
    </message>
    <message>
        <source>Saved %1 (%2).</source>
        <extracomment>%1 is the saved game&apos;s file name, %2 what changed.</extracomment>
        <translation>Файл %1 сохранён (%2).</translation>
    </message>
    <message>
        <source>Click OK to restore %1 of %2. Which saved game it came from is not known. Its party: %3. The loaded party: %4. The current version goes to &apos;%5&apos; and into the earlier versions, so that the restore can be undone.</source>
        <extracomment>%1 is the version, %2 the saved game&apos;s file name, %3 and %4 the names of the version&apos;s party and of the loaded one, %5 the backup&apos;s file name.</extracomment>
        <translation>Нажмите OK, и в файле %2 будет восстановлена %1. Неизвестно, из какой сохранённой игры она сделана. Её отряд: %3. Загруженный отряд: %4. Текущая версия будет помещена в «%5» и в прежние версии, чтобы восстановление можно было отменить.</translation>
    </message>
    <message>
        <source>Click OK to restore %1 of %2. The current version goes to &apos;%3&apos; and into the earlier versions, so that the restore can be undone.</source>
        <extracomment>%1 is the version, %2 the saved game&apos;s file name, %3 the backup&apos;s file name.</extracomment>
        <translation>Нажмите OK, и в файле %2 будет восстановлена %1. Текущая версия будет помещена в «%3» и в прежние версии, чтобы восстановление можно было отменить.</translation>
    </message>
</context>
<context>
    <name>HeaderFileView</name>
    <message>
        <source>Loaded %1 from VirtualStore: the copy the game reads.</source>
        <extracomment>%1 is the saved game&apos;s file name, filled in later.</extracomment>
        <translation>Файл %1 загружен из VirtualStore: эту копию читает игра.</translation>
    </message>
    <message>
        <source>Loaded %1. A save goes to the game&apos;s copy in VirtualStore.</source>
        <extracomment>%1 is the saved game&apos;s file name, filled in later.</extracomment>
        <translation>Файл %1 загружен. Сохранение попадёт в копию в VirtualStore, которую читает игра.</translation>
    </message>
    <message>
        <source>Loaded %1</source>
        <extracomment>%1 is the saved game&apos;s file name, filled in later.</extracomment>
        <translation>Загружен файл %1</translation>
    </message>
</context>
<context>
    <name>MessageText</name>
    <message>
        <source>Invalid savegame: %1</source>
        <extracomment>%1 is the path of the saved game&apos;s header file.</extracomment>
        <translation>Неверный файл сохранённой игры: %1</translation>
    </message>
    <message>
        <source>Duplicate quest keys found in %1</source>
        <extracomment>%1 is the path of the saved game&apos;s header file.</extracomment>
        <translation>Найдены повторяющиеся ключи квестов в %1</translation>
    </message>
    <message>
        <source>%1 is on multiple advancement quests in %2</source>
        <extracomment>%1 is a character&apos;s name, %2 the path of the saved game&apos;s header file.</extracomment>
        <translation>%1 находится сразу на нескольких квестах повышения в %2</translation>
    </message>
    <message>
        <source>File is too short: %1</source>
        <extracomment>%1 is the path of the saved game&apos;s header file.</extracomment>
        <translation>Файл слишком короткий: %1</translation>
    </message>
    <message>
        <source>Unable to open %1</source>
        <extracomment>%1 is the path of a file.</extracomment>
        <translation>Не удаётся открыть %1</translation>
    </message>
    <message>
        <source>Unknown error during load of %1</source>
        <extracomment>%1 is the path of the saved game&apos;s header file.</extracomment>
        <translation>Неизвестная ошибка при загрузке %1</translation>
    </message>
    <message>
        <source>Unknown error during opening of %1</source>
        <extracomment>%1 is the path of a file.</extracomment>
        <translation>Неизвестная ошибка при открытии %1</translation>
    </message>
    <message>
        <source>Unknown error during file backup</source>
        <translation>Неизвестная ошибка при создании резервной копии файла</translation>
    </message>
    <message>
        <source>The saved game has changed since it was loaded: %1</source>
        <extracomment>%1 is the path of the saved game&apos;s header file.</extracomment>
        <translation>Сохранённая игра изменилась после загрузки: %1</translation>
    </message>
    <message>
        <source>Error trying to write to new savegame
The saved game is kept in &quot;%1&quot;: %2</source>
        <extracomment>%1 is the backup&apos;s file name, %2 the backup&apos;s path.</extracomment>
        <translation>Ошибка записи новой сохранённой игры
Сохранённая игра осталась в «%1»: %2</translation>
    </message>
    <message>
        <source>The last save of %1 was interrupted
Its previous version is only in &quot;%2&quot;: load it again to put that back first.</source>
        <extracomment>%1 is the path of the saved game&apos;s header file, %2 the backup&apos;s file name.</extracomment>
        <translation>Последнее сохранение %1 было прервано
Его предыдущая версия есть только в «%2»: загрузите файл снова, чтобы сначала вернуть её на место.</translation>
    </message>
    <message>
        <source>Error trying to write to new savegame</source>
        <translation>Ошибка записи новой сохранённой игры</translation>
    </message>
    <message>
        <source>Cannot create a file in the folder %1.</source>
        <extracomment>%1 is the path of a folder.</extracomment>
        <translation>Не удаётся создать файл в папке %1.</translation>
    </message>
    <message>
        <source>Cannot create a file in the folder %1: %2</source>
        <extracomment>%1 is the path of a folder, %2 the system&apos;s reason.</extracomment>
        <translation>Не удаётся создать файл в папке %1: %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a folder.</source>
        <extracomment>%1 is the backup&apos;s file name.</extracomment>
        <translation>«%1» — это папка.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is read-only.</source>
        <extracomment>%1 is the backup&apos;s file name.</extracomment>
        <translation>«%1» доступен только для чтения.</translation>
    </message>
    <message>
        <source>The backup could not be made durable.</source>
        <translation>Не удалось надёжно записать резервную копию на диск.</translation>
    </message>
    <message>
        <source>The backup could not be made durable: %1</source>
        <extracomment>%1 is the system&apos;s reason.</extracomment>
        <translation>Не удалось надёжно записать резервную копию на диск: %1</translation>
    </message>
    <message>
        <source>The file is in use by another program.</source>
        <translation>Файл используется другой программой.</translation>
    </message>
    <message>
        <source>The file is &quot;%1&quot; or another name of it: a save would make it its own backup.</source>
        <extracomment>%1 is the backup&apos;s file name.</extracomment>
        <translation>Это файл «%1» или другое имя того же файла: при сохранении он стал бы собственной резервной копией.</translation>
    </message>
    <message>
        <source>The note that the file is being written in place could not be written.</source>
        <translation>Не удалось записать отметку о том, что файл перезаписывается на месте.</translation>
    </message>
    <message>
        <source>The note that the file is being written in place could not be written: %1</source>
        <extracomment>%1 is the system&apos;s reason.</extracomment>
        <translation>Не удалось записать отметку о том, что файл перезаписывается на месте: %1</translation>
    </message>
    <message>
        <source>The saved game is unchanged. &quot;%1&quot; is as it was before this save: do not copy it over the saved game.</source>
        <extracomment>%1 is the backup&apos;s file name.</extracomment>
        <translation>Сохранённая игра не изменена. «%1» остался таким, каким был до этого сохранения: не копируйте его поверх сохранённой игры.</translation>
    </message>
    <message>
        <source>The saved game is unchanged. &quot;%1&quot; is as it was before this save: do not copy it over the saved game. (%2)</source>
        <extracomment>%1 is the backup&apos;s file name, %2 the system&apos;s reason.</extracomment>
        <translation>Сохранённая игра не изменена. «%1» остался таким, каким был до этого сохранения: не копируйте его поверх сохранённой игры. (%2)</translation>
    </message>
    <message>
        <source>The saved game is unchanged. &quot;%1&quot; holds the same bytes.</source>
        <extracomment>%1 is the backup&apos;s file name.</extracomment>
        <translation>Сохранённая игра не изменена. «%1» содержит те же байты.</translation>
    </message>
    <message>
        <source>The saved game is unchanged. &quot;%1&quot; holds the same bytes. (%2)</source>
        <extracomment>%1 is the backup&apos;s file name, %2 the system&apos;s reason.</extracomment>
        <translation>Сохранённая игра не изменена. «%1» содержит те же байты. (%2)</translation>
    </message>
    <message>
        <source>Close the game before saving: other programs cannot be seen for this file</source>
        <translation>Закройте игру перед сохранением: невозможно определить, какие ещё программы используют этот файл</translation>
    </message>
    <message>
        <source>The last save of %1 was interrupted while it wrote the file: it may be torn, neither its previous version nor the saved one.
&quot;%2&quot; beside it holds the previous version, whole.</source>
        <extracomment>%1 is the path of the saved game&apos;s header file, %2 the backup&apos;s file name.</extracomment>
        <translation>Последнее сохранение %1 было прервано во время записи файла: файл может быть испорчен и не совпадать ни с предыдущей версией, ни с сохраняемой.
«%2» рядом с ним содержит предыдущую версию целиком.</translation>
    </message>
    <message>
        <source>The last save of %1 was interrupted while it wrote the file: it may be torn, neither its previous version nor the saved one.
&quot;%2&quot; no longer holds the previous version, so it cannot be put back. Nothing was changed.</source>
        <extracomment>%1 is the path of the saved game&apos;s header file, %2 the backup&apos;s file name.</extracomment>
        <translation>Последнее сохранение %1 было прервано во время записи файла: файл может быть испорчен и не совпадать ни с предыдущей версией, ни с сохраняемой.
«%2» больше не содержит предыдущую версию, поэтому вернуть её нельзя. Ничего не изменено.</translation>
    </message>
    <message>
        <source>Put it back in place of the file?</source>
        <translation>Восстановить её вместо этого файла?</translation>
    </message>
    <message>
        <source>Load the file in the editor&apos;s window to put it back.</source>
        <translation>Чтобы восстановить её, загрузите файл в окне редактора.</translation>
    </message>
    <message>
        <source>The previous version was not kept among the earlier versions: it is larger than their limit of %1 MiB.</source>
        <extracomment>%1 is the history&apos;s size limit in mebibytes.</extracomment>
        <translation>Предыдущая версия не сохранена среди прежних версий: она превышает их ограничение в %1 МиБ.</translation>
    </message>
    <message>
        <source>The previous version was not kept among the earlier versions: the disk is full.</source>
        <translation>Предыдущая версия не сохранена среди прежних версий: диск заполнен.</translation>
    </message>
    <message>
        <source>The previous version could not be kept among the earlier versions: %1 is a symbolic link to something that does not exist.</source>
        <extracomment>%1 is the path of a symbolic link.</extracomment>
        <translation>Не удалось сохранить предыдущую версию среди прежних версий: %1 — символическая ссылка на несуществующий объект.</translation>
    </message>
    <message>
        <source>The previous version could not be kept among the earlier versions.</source>
        <translation>Не удалось сохранить предыдущую версию среди прежних версий.</translation>
    </message>
    <message>
        <source>The previous version could not be kept among the earlier versions: %1.</source>
        <extracomment>%1 is the system&apos;s reason.</extracomment>
        <translation>Не удалось сохранить предыдущую версию среди прежних версий: %1.</translation>
    </message>
    <message>
        <source>The oldest earlier version made room on the full disk.</source>
        <translation>Самая старая из прежних версий удалена, чтобы освободить место на заполненном диске.</translation>
    </message>
    <message numerus="yes">
        <source>The %n oldest earlier versions made room on the full disk.</source>
        <translation>
            <numerusform>%n самая старая из прежних версий удалена, чтобы освободить место на заполненном диске.</numerusform>
            <numerusform>%n самые старые из прежних версий удалены, чтобы освободить место на заполненном диске.</numerusform>
            <numerusform>%n самых старых из прежних версий удалены, чтобы освободить место на заполненном диске.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>QuestText</name>
    <message>
        <source>None (Modify XP and/or Gold)</source>
        <translation>Нет (опыт и/или золото)</translation>
    </message>
    <message>
        <source>Not On Any Advancement Quest</source>
        <translation>Вне квестов повышения</translation>
    </message>
    <message>
        <source>On %1 Promotion Quest</source>
        <extracomment>%1 is the promotion, in the game&apos;s own words: &quot;Fighter-&gt;Mercenary&quot;.</extracomment>
        <translation>На квесте повышения %1</translation>
    </message>
    <message>
        <source>Warning: You do not have this quest yet. Having characters on this quest may cause problems</source>
        <translation>Внимание: у вас ещё нет этого квеста. Персонажи на этом квесте могут вызвать проблемы</translation>
    </message>
    <message>
        <source>You have this quest but have not completed it. You can add or remove characters freely</source>
        <translation>Этот квест у вас есть, но не выполнен. Персонажей можно свободно добавлять и убирать</translation>
    </message>
    <message>
        <source>You have completed this quest, but have not turned it in yet. You can add or remove characters freely</source>
        <translation>Вы выполнили этот квест, но ещё не сдали его. Персонажей можно свободно добавлять и убирать</translation>
    </message>
    <message>
        <source>You must pull the final lever in the %1 again to promote additional characters</source>
        <extracomment>%1 is a place in the game, in its own words: &quot;Dunmarrow Lich Lab&quot;.</extracomment>
        <translation>Чтобы повысить других персонажей, нужно снова потянуть последний рычаг в %1</translation>
    </message>
    <message>
        <source>You must go talk to %1 in %2 again to promote additional characters</source>
        <extracomment>%1 is a person in the game and %2 a place, in its own words: &quot;Haskel&quot;, &quot;Harrowmere City&quot;.</extracomment>
        <translation>Чтобы повысить других персонажей, нужно снова поговорить с %1 в %2</translation>
    </message>
    <message>
        <source>This character will be on this quest</source>
        <translation>Этот персонаж будет на этом квесте</translation>
    </message>
    <message>
        <source>This character is not eligible to be on this quest</source>
        <translation>Этот персонаж не может быть на этом квесте</translation>
    </message>
    <message>
        <source>This character will be left on this quest anyways</source>
        <translation>Этот персонаж всё равно останется на этом квесте</translation>
    </message>
    <message>
        <source>This character will not be on this quest</source>
        <translation>Этот персонаж не будет на этом квесте</translation>
    </message>
    <message>
        <source>Quest keys are inconsistant for this quest</source>
        <translation>Ключи этого квеста противоречат друг другу</translation>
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
Этот файл доступен только для чтения.
Попробуйте ещё раз с другим именем файла.</translation>
    </message>
</context>
<context>
    <name>ShowCommand</name>
    <message>
        <source>%1 Experience Points</source>
        <extracomment>%1: the character&apos;s experience points, in digits.</extracomment>
        <translation>Очки опыта: %1</translation>
    </message>
    <message>
        <source>Party gold: %1</source>
        <extracomment>%1: the party&apos;s gold, in digits.</extracomment>
        <translation>Золото отряда: %1</translation>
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
        <translation>Кодовая страница для имён...</translation>
    </message>
    <message>
        <source>About vdhpromo...</source>
        <translation>О vdhpromo...</translation>
    </message>
</context>
<context>
    <name>TMainForm</name>
    <message>
        <source>STEP 1</source>
        <translation>ШАГ 1</translation>
    </message>
    <message>
        <source>Load your saved game:</source>
        <translation>Загрузите сохранённую игру:</translation>
    </message>
    <message>
        <source>Load HDR File</source>
        <translation>Загрузить файл HDR</translation>
    </message>
    <message>
        <source>STEP 2</source>
        <translation>ШАГ 2</translation>
    </message>
    <message>
        <source>Select ONE promotion to modify:</source>
        <translation>Выберите ОДНО повышение для изменения:</translation>
    </message>
    <message>
        <source>None (Modify XP and/or Gold)</source>
        <translation>Нет (опыт и/или золото)</translation>
    </message>
    <message>
        <source>Select Promotion</source>
        <translation>Выбор повышения</translation>
    </message>
    <message>
        <source>STEP 3</source>
        <translation>ШАГ 3</translation>
    </message>
    <message>
        <source>Adjust character properties:</source>
        <translation>Измените свойства персонажей:</translation>
    </message>
    <message>
        <source>Enter New Experience Points:</source>
        <translation>Новые очки опыта:</translation>
    </message>
    <message>
        <source>STEP 4</source>
        <translation>ШАГ 4</translation>
    </message>
    <message>
        <source>Adjust party gold:</source>
        <translation>Измените золото отряда:</translation>
    </message>
    <message>
        <source>Current</source>
        <translation>Текущее</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Новое</translation>
    </message>
    <message>
        <source>STEP 5</source>
        <translation>ШАГ 5</translation>
    </message>
    <message>
        <source>Save your saved game:</source>
        <translation>Сохраните игру:</translation>
    </message>
    <message>
        <source>Save HDR File</source>
        <translation>Сохранить файл HDR</translation>
    </message>
</context>
<context>
    <name>VersionsCommand</name>
    <message>
        <source>Earlier versions are not kept: &quot;keep=false&quot; in the settings.</source>
        <extracomment>&quot;keep=false&quot; is the setting as written in the settings file.</extracomment>
        <translation>Прежние версии не хранятся: в настройках указано «keep=false».</translation>
    </message>
    <message>
        <source>Gold: %1</source>
        <extracomment>%1: the version&apos;s party gold.</extracomment>
        <translation>Золото: %1</translation>
    </message>
    <message>
        <source>Cannot be restored: %1</source>
        <extracomment>%1: why the version cannot be read.</extracomment>
        <translation>Нельзя восстановить: %1</translation>
    </message>
    <message>
        <source>No earlier versions of %1 are kept.</source>
        <extracomment>%1: the saved game&apos;s header file.</extracomment>
        <translation>Прежние версии %1 не хранятся.</translation>
    </message>
    <message>
        <source>%1  %2  %3 bytes  %4</source>
        <extracomment>One kept version: %1 its number, %2 when it was replaced, %3 its size in bytes, %4 what it holds. The columns are two spaces apart.</extracomment>
        <translation>%1  %2  %3 байт  %4</translation>
    </message>
    <message>
        <source>&quot;%1&quot; beside it is not listed: it is the folder&apos;s last backup, and which saved game it came from is not known.</source>
        <extracomment>%1: the backup&apos;s file name, which stays as it is.</extracomment>
        <translation>«%1» рядом с ним не показан: это последняя резервная копия папки, и неизвестно, из какой сохранённой игры она сделана.</translation>
    </message>
    <message>
        <source>There is no version %1 of %2: --versions lists them.</source>
        <extracomment>%1: the number asked for; %2: the saved game&apos;s header file.</extracomment>
        <translation>Версии %1 файла %2 нет: их список выводит --versions.</translation>
    </message>
</context>
<context>
    <name>WindowPrompts</name>
    <message>
        <source>Error</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>Confirm Save</source>
        <translation>Подтверждение сохранения</translation>
    </message>
    <message>
        <source>Confirm Restore</source>
        <translation>Подтверждение восстановления</translation>
    </message>
    <message>
        <source>Load Again</source>
        <translation>Загрузить снова</translation>
    </message>
</context>
<context>
    <name>vdhpromo::CharacterBox</name>
    <message>
        <source>%1 Experience Points</source>
        <extracomment>%1: the character&apos;s experience points, in digits.</extracomment>
        <translation>Очки опыта: %1</translation>
    </message>
    <message>
        <source>%1: quest</source>
        <extracomment>What a screen reader says for a character&apos;s quest list: %1 is the character&apos;s name.</extracomment>
        <translation>%1: квест</translation>
    </message>
    <message>
        <source>%1: new experience</source>
        <extracomment>What a screen reader says for a character&apos;s experience edit: %1 is the character&apos;s name.</extracomment>
        <translation>%1: новый опыт</translation>
    </message>
</context>
<context>
    <name>vdhpromo::TMainForm</name>
    <message>
        <source>VDH Promotion Quest Editor v%1 by Quorveth</source>
        <extracomment>The window&apos;s title: %1 is the version (&quot;1.0&quot;).</extracomment>
        <translation>Редактор квестов повышения VDH v%1, автор Quorveth</translation>
    </message>
    <message>
        <source>Promotion to modify</source>
        <translation>Изменяемое повышение</translation>
    </message>
    <message>
        <source>New party gold</source>
        <translation>Новое золото отряда</translation>
    </message>
    <message>
        <source>About vdhpromo...</source>
        <translation>О vdhpromo...</translation>
    </message>
    <message>
        <source>Current party gold</source>
        <translation>Текущее золото отряда</translation>
    </message>
    <message>
        <source>Current party gold: %1</source>
        <extracomment>%1: the party&apos;s gold, in digits.</extracomment>
        <translation>Текущее золото отряда: %1</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Отменить</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Неизвестная ошибка</translation>
    </message>
    <message>
        <source>Do you want to save the changes to %1 before loading another file?</source>
        <extracomment>%1: the loaded file&apos;s name.</extracomment>
        <translation>Сохранить изменения в %1 перед загрузкой другого файла?</translation>
    </message>
    <message>
        <source>Select a saved game to load</source>
        <translation>Выберите сохранённую игру для загрузки</translation>
    </message>
    <message>
        <source>Vardenholm Savegames (*.HDR)</source>
        <translation>Сохранённые игры Vardenholm (*.HDR)</translation>
    </message>
    <message>
        <source>All Files (*.*)</source>
        <translation>Все файлы (*.*)</translation>
    </message>
    <message>
        <source>Do you want to save the changes to %1 before closing?</source>
        <extracomment>%1: the loaded file&apos;s name.</extracomment>
        <translation>Сохранить изменения в %1 перед закрытием?</translation>
    </message>
    <message>
        <source>Code page for names</source>
        <translation>Кодовая страница для имён</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Язык</translation>
    </message>
    <message>
        <source>Automatic: %1</source>
        <extracomment>The code page picked for the game&apos;s folder or the system: %1 is its title.</extracomment>
        <translation>Автоматически: %1</translation>
    </message>
    <message>
        <source>Automatic (system)</source>
        <translation>Автоматически (как в системе)</translation>
    </message>
    <message>
        <source>Do you want to save the changes to %1 before restoring an earlier version?</source>
        <extracomment>%1: the loaded file&apos;s name.</extracomment>
        <translation>Сохранить изменения в %1 перед восстановлением прежней версии?</translation>
    </message>
</context>
<context>
    <name>vdhpromo::VersionsDialog</name>
    <message>
        <source>Last written %1</source>
        <extracomment>%1: when the backup was last written.</extracomment>
        <translation>Последняя запись: %1</translation>
    </message>
    <message>
        <source>The folder&apos;s last backup: which saved game it came from is not known.</source>
        <translation>Последняя резервная копия папки: неизвестно, из какой сохранённой игры она сделана.</translation>
    </message>
    <message>
        <source>Gold: %1</source>
        <extracomment>%1: the version&apos;s party gold.</extracomment>
        <translation>Золото: %1</translation>
    </message>
    <message>
        <source>Cannot be restored:
%1</source>
        <extracomment>%1: why the version cannot be read, on the lines below.</extracomment>
        <translation>Нельзя восстановить:
%1</translation>
    </message>
    <message>
        <source>Earlier versions of %1</source>
        <extracomment>%1: the saved game&apos;s file name.</extracomment>
        <translation>Прежние версии %1</translation>
    </message>
    <message>
        <source>No earlier versions are kept of this saved game.</source>
        <translation>Прежние версии этой сохранённой игры не хранятся.</translation>
    </message>
    <message>
        <source>Earlier versions, newest first:</source>
        <translation>Прежние версии, сначала новые:</translation>
    </message>
    <message>
        <source>Replaced</source>
        <translation>Заменена</translation>
    </message>
    <message>
        <source>What it holds</source>
        <translation>Содержимое</translation>
    </message>
    <message>
        <source>&amp;Restore...</source>
        <translation>&amp;Восстановить...</translation>
    </message>
    <message>
        <source>Show in &amp;folder</source>
        <translation>Показать в &amp;папке</translation>
    </message>
</context>
</TS>
