<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk">
<context>
    <name>About</name>
    <message>
        <source>About Vardenholm Promotion Quest Editor</source>
        <translation>Про редактор квестів підвищення Vardenholm</translation>
    </message>
    <message>
        <source>%1
Version %2, built with Qt %3, running on Qt %4.
Its command is vdhpromo; &quot;vdhpromo --help&quot; lists the command line&apos;s options.</source>
        <extracomment>%1: the program&apos;s title; %2: its version; %3: the Qt it was built with; %4: the Qt it runs on. &quot;vdhpromo --help&quot; is a command and stays as it is.</extracomment>
        <translation>%1
Версія %2, зібрана з Qt %3, працює на Qt %4.
Команда програми — vdhpromo; «vdhpromo --help» виводить параметри командного рядка.</translation>
    </message>
    <message>
        <source>Qt (Core, Gui, Widgets) is linked into this program statically, under the GNU Lesser General Public License version 3; the licence texts of Qt, of the code inside it and of the MinGW-w64 and GCC runtimes are in the &quot;licenses&quot; folder beside the program. Qt&apos;s source is Debian&apos;s qt6-base source package of the version above; this program&apos;s source holds the script that built that Qt (scripts/build-qt-mingw) and the build files to link the program against a Qt of your own.</source>
        <translation>Qt (Core, Gui, Widgets) статично скомпоновано з цією програмою на умовах GNU Lesser General Public License версії 3; тексти ліцензій Qt, коду, що входить до неї, і середовищ виконання MinGW-w64 та GCC містяться в теці «licenses» поруч із програмою. Вихідний код Qt — пакунок вихідного коду qt6-base з Debian зазначеної вище версії; вихідний код цієї програми містить сценарій, яким зібрано цю Qt (scripts/build-qt-mingw), і файли збирання, щоб скомпонувати програму з вашою власною Qt.</translation>
    </message>
    <message>
        <source>Qt (Core, Gui, Widgets) is used as the system&apos;s shared libraries, under the GNU Lesser General Public License version 3; its source is the qt6-base source package of your distribution.</source>
        <translation>Qt (Core, Gui, Widgets) використовується як спільні бібліотеки системи на умовах GNU Lesser General Public License версії 3; її вихідний код — пакунок вихідного коду qt6-base вашого дистрибутива.</translation>
    </message>
    <message>
        <source>Backups: every save keeps the previous version of the saved game as &quot;%1&quot; in the saved game&apos;s own folder.</source>
        <extracomment>%1: the backup&apos;s file name, which stays as it is.</extracomment>
        <translation>Резервні копії: під час кожного збереження попередня версія збереженої гри лишається у файлі «%1» у теці цієї збереженої гри.</translation>
    </message>
    <message>
        <source>For the loaded saved game: %1</source>
        <extracomment>%1: the loaded saved game&apos;s folder.</extracomment>
        <translation>Для завантаженої збереженої гри: %1</translation>
    </message>
</context>
<context>
    <name>ChangeText</name>
    <message>
        <source>%1 goes onto the %2 quest.</source>
        <extracomment>%1 is a character&apos;s name, %2 a promotion in the game&apos;s words: &quot;Fighter-&gt;Crusader&quot;.</extracomment>
        <translation>%1 додається до квесту %2.</translation>
    </message>
    <message>
        <source>%1 comes off the %2 quest: not eligible for it.</source>
        <extracomment>%1 is a character&apos;s name, %2 a promotion in the game&apos;s words.</extracomment>
        <translation>%1 прибирається з квесту %2: цей квест персонажу недоступний.</translation>
    </message>
    <message>
        <source>%1 leaves the %2 quest: a character is on one promotion quest at a time.</source>
        <extracomment>%1 is a character&apos;s name, %2 the promotion whose quest it leaves, in the game&apos;s words: the character goes onto another quest.</extracomment>
        <translation>%1 полишає квест %2: персонаж може бути лише на одному квесті підвищення водночас.</translation>
    </message>
    <message>
        <source>%1 comes off the %2 quest.</source>
        <extracomment>%1 is a character&apos;s name, %2 a promotion in the game&apos;s words.</extracomment>
        <translation>%1 прибирається з квесту %2.</translation>
    </message>
    <message>
        <source>Quest key %1 is removed: the %2 quest no longer counts as turned in.</source>
        <extracomment>%1 is the quest key&apos;s number, %2 a promotion in the game&apos;s words.</extracomment>
        <translation>Ключ квесту %1 видаляється: квест %2 більше не вважається зданим.</translation>
    </message>
    <message>
        <source>Quest key %1 is removed: an earlier stage of the %2 quest.</source>
        <extracomment>%1 is the quest key&apos;s number, %2 a promotion in the game&apos;s words.</extracomment>
        <translation>Ключ квесту %1 видаляється: це ранніший етап квесту %2.</translation>
    </message>
    <message>
        <source>Quest key %1 is removed.</source>
        <extracomment>%1 is the quest key&apos;s number.</extracomment>
        <translation>Ключ квесту %1 видаляється.</translation>
    </message>
    <message>
        <source>Quest key %1 is added: the %2 quest counts as turned in.</source>
        <extracomment>%1 is the quest key&apos;s number, %2 a promotion in the game&apos;s words.</extracomment>
        <translation>Ключ квесту %1 додається: квест %2 вважається зданим.</translation>
    </message>
    <message>
        <source>Quest key %1 is added: an earlier stage of the %2 quest.</source>
        <extracomment>%1 is the quest key&apos;s number, %2 a promotion in the game&apos;s words.</extracomment>
        <translation>Ключ квесту %1 додається: це ранніший етап квесту %2.</translation>
    </message>
    <message>
        <source>Quest key %1 is added.</source>
        <extracomment>%1 is the quest key&apos;s number.</extracomment>
        <translation>Ключ квесту %1 додається.</translation>
    </message>
    <message>
        <source>The restored version holds another party: %1 (the loaded one: %2).</source>
        <extracomment>%1 is the names of the restored version&apos;s four characters, %2 those of the loaded saved game&apos;s, each list joined by commas.</extracomment>
        <translation>У відновлюваній версії інший загін: %1 (у завантаженій грі: %2).</translation>
    </message>
    <message>
        <source>%1&apos;s name: %2 -&gt; %3.</source>
        <extracomment>%1 is the character&apos;s place (&quot;Character 2&quot;), %2 its name before, %3 after.</extracomment>
        <translation>%1: ім’я %2 -&gt; %3.</translation>
    </message>
    <message>
        <source>%1&apos;s race and class: %2 -&gt; %3.</source>
        <extracomment>%1 is the character&apos;s place (&quot;Character 2&quot;), %2 its race and class before (&quot;Elf Ranger&quot;), %3 after.</extracomment>
        <translation>%1: раса й клас %2 -&gt; %3.</translation>
    </message>
    <message>
        <source>Other data in the file differs; the file becomes %1 bytes long instead of %2.</source>
        <extracomment>%1 is the file&apos;s length in bytes after the restore, %2 its length before.</extracomment>
        <translation>Інші дані у файлі відрізняються; розмір файлу становитиме %1 байтів замість %2.</translation>
    </message>
    <message>
        <source>Other data in the file differs.</source>
        <translation>Інші дані у файлі відрізняються.</translation>
    </message>
    <message>
        <source>%1&apos;s experience: %2 -&gt; %3 (the largest it holds: the number typed is larger).</source>
        <extracomment>%1 is a character&apos;s name, %2 its experience before, %3 the field&apos;s largest value, which is saved.</extracomment>
        <translation>%1: досвід %2 -&gt; %3 (найбільше можливе значення: введене число більше).</translation>
    </message>
    <message>
        <source>%1&apos;s experience: %2 -&gt; %3 (the field is empty).</source>
        <extracomment>%1 is a character&apos;s name, %2 its experience before, %3 is 0.</extracomment>
        <translation>%1: досвід %2 -&gt; %3 (поле порожнє).</translation>
    </message>
    <message>
        <source>%1&apos;s experience: %2 -&gt; %3.</source>
        <extracomment>%1 is a character&apos;s name, %2 its experience before, %3 after.</extracomment>
        <translation>%1: досвід %2 -&gt; %3.</translation>
    </message>
    <message>
        <source>Party gold: %1 -&gt; %2 (the largest it holds: the number typed is larger).</source>
        <extracomment>%1 is the gold before, %2 the field&apos;s largest value, which is saved.</extracomment>
        <translation>Золото загону: %1 -&gt; %2 (найбільше можливе значення: введене число більше).</translation>
    </message>
    <message>
        <source>Party gold: %1 -&gt; %2 (the field is empty).</source>
        <extracomment>%1 is the gold before, %2 is 0.</extracomment>
        <translation>Золото загону: %1 -&gt; %2 (поле порожнє).</translation>
    </message>
    <message>
        <source>Party gold: %1 -&gt; %2.</source>
        <extracomment>%1 is the gold before, %2 after.</extracomment>
        <translation>Золото загону: %1 -&gt; %2.</translation>
    </message>
    <message>
        <source>another party</source>
        <translation>інший загін</translation>
    </message>
    <message>
        <source>1 name</source>
        <translation>1 ім’я</translation>
    </message>
    <message numerus="yes">
        <source>%n names</source>
        <translation>
            <numerusform>%n ім’я</numerusform>
            <numerusform>%n імені</numerusform>
            <numerusform>%n імен</numerusform>
        </translation>
    </message>
    <message>
        <source>race and class of 1 character</source>
        <translation>раса й клас 1 персонажа</translation>
    </message>
    <message numerus="yes">
        <source>race and class of %n characters</source>
        <translation>
            <numerusform>раса й клас %n персонажа</numerusform>
            <numerusform>раса й клас %n персонажів</numerusform>
            <numerusform>раса й клас %n персонажів</numerusform>
        </translation>
    </message>
    <message>
        <source>1 quest change</source>
        <translation>1 зміна квестів</translation>
    </message>
    <message numerus="yes">
        <source>%n quest changes</source>
        <translation>
            <numerusform>%n зміна квестів</numerusform>
            <numerusform>%n зміни квестів</numerusform>
            <numerusform>%n змін квестів</numerusform>
        </translation>
    </message>
    <message>
        <source>1 quest key added</source>
        <translation>додано 1 ключ квесту</translation>
    </message>
    <message numerus="yes">
        <source>%n quest keys added</source>
        <translation>
            <numerusform>додано %n ключ квесту</numerusform>
            <numerusform>додано %n ключі квестів</numerusform>
            <numerusform>додано %n ключів квестів</numerusform>
        </translation>
    </message>
    <message>
        <source>1 quest key removed</source>
        <translation>видалено 1 ключ квесту</translation>
    </message>
    <message numerus="yes">
        <source>%n quest keys removed</source>
        <translation>
            <numerusform>видалено %n ключ квесту</numerusform>
            <numerusform>видалено %n ключі квестів</numerusform>
            <numerusform>видалено %n ключів квестів</numerusform>
        </translation>
    </message>
    <message>
        <source>experience of 1 character</source>
        <translation>досвід 1 персонажа</translation>
    </message>
    <message numerus="yes">
        <source>experience of %n characters</source>
        <translation>
            <numerusform>досвід %n персонажа</numerusform>
            <numerusform>досвід %n персонажів</numerusform>
            <numerusform>досвід %n персонажів</numerusform>
        </translation>
    </message>
    <message>
        <source>gold</source>
        <translation>золото</translation>
    </message>
    <message>
        <source>other data</source>
        <translation>інші дані</translation>
    </message>
    <message>
        <source>nothing changed</source>
        <translation>нічого не змінилося</translation>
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
        <translation>тайська</translation>
    </message>
    <message>
        <source>Central European</source>
        <translation>центральноєвропейська</translation>
    </message>
    <message>
        <source>Cyrillic</source>
        <translation>кирилиця</translation>
    </message>
    <message>
        <source>Western</source>
        <translation>західноєвропейська</translation>
    </message>
    <message>
        <source>Greek</source>
        <translation>грецька</translation>
    </message>
    <message>
        <source>Turkish</source>
        <translation>турецька</translation>
    </message>
    <message>
        <source>Hebrew</source>
        <translation>іврит</translation>
    </message>
    <message>
        <source>Arabic</source>
        <translation>арабська</translation>
    </message>
    <message>
        <source>Baltic</source>
        <translation>балтійська</translation>
    </message>
    <message>
        <source>Vietnamese</source>
        <translation>в’єтнамська</translation>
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
        <translation>--restore потребує номера версії в тому вигляді, як їх перелічує --versions.</translation>
    </message>
    <message>
        <source>--codepage needs one of the code pages 874, 1250 to 1258 or 65001 (UTF-8).</source>
        <translation>--codepage потребує однієї з кодових сторінок: 874, 1250–1258 або 65001 (UTF-8).</translation>
    </message>
    <message>
        <source>--language needs one of the languages %1.</source>
        <extracomment>%1: the language codes, separated by commas (&quot;en, de, fr&quot;).</extracomment>
        <translation>--language потребує однієї з мов: %1.</translation>
    </message>
    <message>
        <source>Unknown option &quot;%1&quot;. vdhpromo --help lists the options.</source>
        <extracomment>%1: the option as typed (&quot;--bogus&quot;).</extracomment>
        <translation>Невідомий параметр «%1». Перелік параметрів виводить vdhpromo --help.</translation>
    </message>
    <message>
        <source>--%1 and --%2 cannot be given together: vdhpromo runs one command at a time.</source>
        <extracomment>%1 and %2: two command options without their dashes (&quot;show&quot;, &quot;versions&quot;).</extracomment>
        <translation>--%1 і --%2 не можна вказувати разом: vdhpromo виконує одну команду за раз.</translation>
    </message>
    <message>
        <source>--%1 can be given only once.</source>
        <extracomment>%1: an option without its dashes (&quot;codepage&quot;).</extracomment>
        <translation>--%1 можна вказати лише один раз.</translation>
    </message>
    <message>
        <source>The window loads one saved game&apos;s file, not both &quot;%1&quot; and &quot;%2&quot;.</source>
        <extracomment>%1 and %2: the first two files named on the command line.</extracomment>
        <translation>Вікно завантажує один файл збереженої гри, а не одразу «%1» і «%2».</translation>
    </message>
    <message>
        <source>Usage:</source>
        <extracomment>Begins --help&apos;s usage lines; the lines below it line up after it.</extracomment>
        <translation>Запуск:</translation>
    </message>
    <message>
        <source>--%1 needs one saved game&apos;s file.</source>
        <extracomment>%1: the command without its dashes (&quot;show&quot;).</extracomment>
        <translation>--%1 потребує одного файлу збереженої гри.</translation>
    </message>
    <message>
        <source>Puts the characters of a Vardenholm saved game on class-promotion quests, or sets their experience and the party gold. Without a command it opens the editor&apos;s window, and loads &lt;file&gt;, a saved game&apos;s header file (.HDR), when one is named.</source>
        <extracomment>--help&apos;s words on the program; the program breaks the lines.</extracomment>
        <translation>Ставить персонажів збереженої гри Vardenholm на квести підвищення класу або задає їхній досвід і&#xa0;золото загону. Без команди відкриває вікно редактора, а&#xa0;якщо вказано &lt;file&gt; (файл заголовка збереженої гри, .HDR), завантажує його.</translation>
    </message>
    <message>
        <source>Commands (one at a time; each prints its answer and ends):</source>
        <extracomment>The heading of --help&apos;s commands.</extracomment>
        <translation>Команди (по одній; кожна виводить відповідь і завершується):</translation>
    </message>
    <message>
        <source>Options:</source>
        <extracomment>The heading of --help&apos;s options.</extracomment>
        <translation>Параметри:</translation>
    </message>
    <message>
        <source>Exit status: 0 done, 1 the command failed, 2 the command line is wrong.</source>
        <extracomment>The last line of --help: the program&apos;s exit statuses, whose numbers stay.</extracomment>
        <translation>Код завершення: 0&#xa0;— виконано, 1&#xa0;— команда не вдалася, 2&#xa0;— неправильний командний рядок.</translation>
    </message>
    <message>
        <source>Prints what the window shows after loading &lt;file&gt; (names, race and class, quests, experience, gold).</source>
        <extracomment>--show&apos;s line in --help.</extracomment>
        <translation>Виводить те, що показує вікно після завантаження &lt;file&gt; (імена, раса й&#xa0;клас, квести, досвід, золото).</translation>
    </message>
    <message>
        <source>Lists the earlier versions kept of &lt;file&gt;, numbered from 1, the newest.</source>
        <extracomment>--versions&apos; line in --help.</extracomment>
        <translation>Перелічує збережені давніші версії &lt;file&gt;, нумеруючи їх від 1&#xa0;(найновіша).</translation>
    </message>
    <message>
        <source>Restores version &lt;N&gt; of &lt;file&gt; (as --versions numbers them) with a save, as the window does.</source>
        <extracomment>--restore&apos;s line in --help.</extracomment>
        <translation>Відновлює версію &lt;N&gt; файлу &lt;file&gt; (номер із переліку --versions) зі збереженням, як це робить вікно.</translation>
    </message>
    <message>
        <source>Shows this help.</source>
        <extracomment>--help&apos;s line in --help.</extracomment>
        <translation>Показує цю довідку.</translation>
    </message>
    <message>
        <source>Prints the version.</source>
        <extracomment>--version&apos;s line in --help.</extracomment>
        <translation>Виводить версію.</translation>
    </message>
    <message>
        <source>Shows names in Windows code page &lt;N&gt; (874, 1250 to 1258, 65001 for UTF-8) instead of the one chosen for the game&apos;s folder or the system&apos;s.</source>
        <extracomment>--codepage&apos;s line in --help.</extracomment>
        <translation>Показує імена в&#xa0;кодовій сторінці Windows &lt;N&gt; (874, 1250–1258, 65001 для UTF-8) замість вибраної для теки гри або системної.</translation>
    </message>
    <message>
        <source>Speaks the language &lt;code&gt; (%1) instead of the one chosen in the window or the system&apos;s.</source>
        <extracomment>--language&apos;s line in --help: %1 is the language codes, separated by commas (&quot;en, de, fr&quot;).</extracomment>
        <translation>Використовує мову &lt;code&gt; (%1) замість вибраної у&#xa0;вікні або системної.</translation>
    </message>
</context>
<context>
    <name>EarlierVersions</name>
    <message>
        <source>%1: %2 experience, %3</source>
        <extracomment>%1 is a character&apos;s name, %2 its experience points, %3 the quest it is on.</extracomment>
        <translation>%1: досвід %2, %3</translation>
    </message>
    <message>
        <source>the version in &quot;%1&quot;</source>
        <extracomment>%1 is the backup&apos;s file name.</extracomment>
        <translation>версія з «%1»</translation>
    </message>
    <message>
        <source>the folder&apos;s last backup, &quot;%1&quot;</source>
        <extracomment>%1 is the backup&apos;s file name.</extracomment>
        <translation>остання резервна копія теки, «%1»</translation>
    </message>
    <message>
        <source>the version replaced at %1</source>
        <extracomment>%1 is the date and time the version was replaced.</extracomment>
        <translation>версія, замінена %1</translation>
    </message>
    <message>
        <source>1 earlier version</source>
        <translation>1 давніша версія</translation>
    </message>
    <message numerus="yes">
        <source>%n earlier versions</source>
        <translation>
            <numerusform>%n давніша версія</numerusform>
            <numerusform>%n давніші версії</numerusform>
            <numerusform>%n давніших версій</numerusform>
        </translation>
    </message>
    <message>
        <source>The previous version is in &quot;%1&quot; beside it.</source>
        <extracomment>%1 is the backup&apos;s file name.</extracomment>
        <translation>Попередня версія — у «%1» поруч із ним.</translation>
    </message>
    <message>
        <source>Restored %1 to %2 (%3).</source>
        <extracomment>%1 is the saved game&apos;s file name, %2 the version restored, %3 what changed.</extracomment>
        <translation>Файл %1 відновлено: %2 (%3).</translation>
    </message>
</context>
<context>
    <name>EditSession</name>
    <message>
        <source>Click OK to create a backup called &apos;vdhpromo.bak&apos; of the HDR file ONLY (overwriting any existing file with that name) and proceed with save</source>
        <translation>Натисніть OK, щоб створити резервну копію «vdhpromo.bak» ЛИШЕ файлу HDR (наявний файл із такою назвою буде перезаписано) і продовжити збереження</translation>
    </message>
    <message>
        <source>Nothing will change: the saved game is written back as it is.</source>
        <translation>Нічого не зміниться: збережену гру буде записано як є.</translation>
    </message>
    <message>
        <source>This save will change:</source>
        <translation>Під час збереження зміниться таке:</translation>
    </message>
    <message>
        <source>Saved %1 (%2).</source>
        <extracomment>%1 is the saved game&apos;s file name, %2 what changed.</extracomment>
        <translation>Файл %1 збережено (%2).</translation>
    </message>
    <message>
        <source>Click OK to restore %1 of %2. Which saved game it came from is not known. Its party: %3. The loaded party: %4. The current version goes to &apos;%5&apos; and into the earlier versions, so that the restore can be undone.</source>
        <extracomment>%1 is the version, %2 the saved game&apos;s file name, %3 and %4 the names of the version&apos;s party and of the loaded one, %5 the backup&apos;s file name.</extracomment>
        <translation>Натисніть OK, і у файлі %2 буде відновлена %1. Невідомо, з якої збереженої гри її зроблено. Її загін: %3. Завантажений загін: %4. Поточна версія потрапить у «%5» і до давніших версій, щоб відновлення можна було скасувати.</translation>
    </message>
    <message>
        <source>Click OK to restore %1 of %2. The current version goes to &apos;%3&apos; and into the earlier versions, so that the restore can be undone.</source>
        <extracomment>%1 is the version, %2 the saved game&apos;s file name, %3 the backup&apos;s file name.</extracomment>
        <translation>Натисніть OK, і у файлі %2 буде відновлена %1. Поточна версія потрапить у «%3» і до давніших версій, щоб відновлення можна було скасувати.</translation>
    </message>
</context>
<context>
    <name>HeaderFileView</name>
    <message>
        <source>Loaded %1 from VirtualStore: the copy the game reads.</source>
        <extracomment>%1 is the saved game&apos;s file name, filled in later.</extracomment>
        <translation>Файл %1 завантажено з VirtualStore: цю копію читає гра.</translation>
    </message>
    <message>
        <source>Loaded %1. A save goes to the game&apos;s copy in VirtualStore.</source>
        <extracomment>%1 is the saved game&apos;s file name, filled in later.</extracomment>
        <translation>Файл %1 завантажено. Збереження потрапить у копію у VirtualStore, яку читає гра.</translation>
    </message>
    <message>
        <source>Loaded %1</source>
        <extracomment>%1 is the saved game&apos;s file name, filled in later.</extracomment>
        <translation>Завантажено файл %1</translation>
    </message>
</context>
<context>
    <name>MessageText</name>
    <message>
        <source>Invalid savegame: %1</source>
        <extracomment>%1 is the path of the saved game&apos;s header file.</extracomment>
        <translation>Недійсний файл збереженої гри: %1</translation>
    </message>
    <message>
        <source>Duplicate quest keys found in %1</source>
        <extracomment>%1 is the path of the saved game&apos;s header file.</extracomment>
        <translation>Знайдено повторювані ключі квестів у %1</translation>
    </message>
    <message>
        <source>%1 is on multiple advancement quests in %2</source>
        <extracomment>%1 is a character&apos;s name, %2 the path of the saved game&apos;s header file.</extracomment>
        <translation>%1 перебуває одразу на кількох квестах підвищення в %2</translation>
    </message>
    <message>
        <source>File is too short: %1</source>
        <extracomment>%1 is the path of the saved game&apos;s header file.</extracomment>
        <translation>Файл закороткий: %1</translation>
    </message>
    <message>
        <source>Unable to open %1</source>
        <extracomment>%1 is the path of a file.</extracomment>
        <translation>Не вдається відкрити %1</translation>
    </message>
    <message>
        <source>Unknown error during load of %1</source>
        <extracomment>%1 is the path of the saved game&apos;s header file.</extracomment>
        <translation>Невідома помилка під час завантаження %1</translation>
    </message>
    <message>
        <source>Unknown error during opening of %1</source>
        <extracomment>%1 is the path of a file.</extracomment>
        <translation>Невідома помилка під час відкриття %1</translation>
    </message>
    <message>
        <source>Unknown error during file backup</source>
        <translation>Невідома помилка під час створення резервної копії файлу</translation>
    </message>
    <message>
        <source>The saved game has changed since it was loaded: %1</source>
        <extracomment>%1 is the path of the saved game&apos;s header file.</extracomment>
        <translation>Збережена гра змінилася після завантаження: %1</translation>
    </message>
    <message>
        <source>Error trying to write to new savegame
The saved game is kept in &quot;%1&quot;: %2</source>
        <extracomment>%1 is the backup&apos;s file name, %2 the backup&apos;s path.</extracomment>
        <translation>Помилка запису нової збереженої гри
Збережена гра лишилася в «%1»: %2</translation>
    </message>
    <message>
        <source>The last save of %1 was interrupted
Its previous version is only in &quot;%2&quot;: load it again to put that back first.</source>
        <extracomment>%1 is the path of the saved game&apos;s header file, %2 the backup&apos;s file name.</extracomment>
        <translation>Останнє збереження %1 було перервано
Його попередня версія є лише в «%2»: завантажте файл знову, щоб спершу повернути її на місце.</translation>
    </message>
    <message>
        <source>Error trying to write to new savegame</source>
        <translation>Помилка запису нової збереженої гри</translation>
    </message>
    <message>
        <source>Cannot create a file in the folder %1.</source>
        <extracomment>%1 is the path of a folder.</extracomment>
        <translation>Не вдається створити файл у теці %1.</translation>
    </message>
    <message>
        <source>Cannot create a file in the folder %1: %2</source>
        <extracomment>%1 is the path of a folder, %2 the system&apos;s reason.</extracomment>
        <translation>Не вдається створити файл у теці %1: %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a folder.</source>
        <extracomment>%1 is the backup&apos;s file name.</extracomment>
        <translation>«%1» — це тека.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is read-only.</source>
        <extracomment>%1 is the backup&apos;s file name.</extracomment>
        <translation>«%1» доступний лише для читання.</translation>
    </message>
    <message>
        <source>The backup could not be made durable.</source>
        <translation>Не вдалося надійно записати резервну копію на диск.</translation>
    </message>
    <message>
        <source>The backup could not be made durable: %1</source>
        <extracomment>%1 is the system&apos;s reason.</extracomment>
        <translation>Не вдалося надійно записати резервну копію на диск: %1</translation>
    </message>
    <message>
        <source>The file is in use by another program.</source>
        <translation>Файл використовується іншою програмою.</translation>
    </message>
    <message>
        <source>The file is &quot;%1&quot; or another name of it: a save would make it its own backup.</source>
        <extracomment>%1 is the backup&apos;s file name.</extracomment>
        <translation>Це файл «%1» або інша назва того самого файлу: під час збереження він став би власною резервною копією.</translation>
    </message>
    <message>
        <source>The note that the file is being written in place could not be written.</source>
        <translation>Не вдалося записати позначку про те, що файл перезаписується на місці.</translation>
    </message>
    <message>
        <source>The note that the file is being written in place could not be written: %1</source>
        <extracomment>%1 is the system&apos;s reason.</extracomment>
        <translation>Не вдалося записати позначку про те, що файл перезаписується на місці: %1</translation>
    </message>
    <message>
        <source>The saved game is unchanged. &quot;%1&quot; is as it was before this save: do not copy it over the saved game.</source>
        <extracomment>%1 is the backup&apos;s file name.</extracomment>
        <translation>Збережену гру не змінено. «%1» лишився таким, яким був до цього збереження: не копіюйте його поверх збереженої гри.</translation>
    </message>
    <message>
        <source>The saved game is unchanged. &quot;%1&quot; is as it was before this save: do not copy it over the saved game. (%2)</source>
        <extracomment>%1 is the backup&apos;s file name, %2 the system&apos;s reason.</extracomment>
        <translation>Збережену гру не змінено. «%1» лишився таким, яким був до цього збереження: не копіюйте його поверх збереженої гри. (%2)</translation>
    </message>
    <message>
        <source>The saved game is unchanged. &quot;%1&quot; holds the same bytes.</source>
        <extracomment>%1 is the backup&apos;s file name.</extracomment>
        <translation>Збережену гру не змінено. «%1» містить ті самі байти.</translation>
    </message>
    <message>
        <source>The saved game is unchanged. &quot;%1&quot; holds the same bytes. (%2)</source>
        <extracomment>%1 is the backup&apos;s file name, %2 the system&apos;s reason.</extracomment>
        <translation>Збережену гру не змінено. «%1» містить ті самі байти. (%2)</translation>
    </message>
    <message>
        <source>Close the game before saving: other programs cannot be seen for this file</source>
        <translation>Закрийте гру перед збереженням: неможливо визначити, які ще програми використовують цей файл</translation>
    </message>
    <message>
        <source>The last save of %1 was interrupted while it wrote the file: it may be torn, neither its previous version nor the saved one.
&quot;%2&quot; beside it holds the previous version, whole.</source>
        <extracomment>%1 is the path of the saved game&apos;s header file, %2 the backup&apos;s file name.</extracomment>
        <translation>Останнє збереження %1 було перервано під час запису файлу: файл може бути зіпсовано, і він може не збігатися ні з попередньою версією, ні зі збережуваною.
«%2» поруч із ним містить попередню версію повністю.</translation>
    </message>
    <message>
        <source>The last save of %1 was interrupted while it wrote the file: it may be torn, neither its previous version nor the saved one.
&quot;%2&quot; no longer holds the previous version, so it cannot be put back. Nothing was changed.</source>
        <extracomment>%1 is the path of the saved game&apos;s header file, %2 the backup&apos;s file name.</extracomment>
        <translation>Останнє збереження %1 було перервано під час запису файлу: файл може бути зіпсовано, і він може не збігатися ні з попередньою версією, ні зі збережуваною.
«%2» більше не містить попередньої версії, тож повернути її не можна. Нічого не змінено.</translation>
    </message>
    <message>
        <source>Put it back in place of the file?</source>
        <translation>Відновити її замість цього файлу?</translation>
    </message>
    <message>
        <source>Load the file in the editor&apos;s window to put it back.</source>
        <translation>Щоб відновити її, завантажте файл у вікні редактора.</translation>
    </message>
    <message>
        <source>The previous version was not kept among the earlier versions: it is larger than their limit of %1 MiB.</source>
        <extracomment>%1 is the history&apos;s size limit in mebibytes.</extracomment>
        <translation>Попередню версію не збережено серед давніших версій: вона перевищує їхню межу в %1 МіБ.</translation>
    </message>
    <message>
        <source>The previous version was not kept among the earlier versions: the disk is full.</source>
        <translation>Попередню версію не збережено серед давніших версій: диск заповнено.</translation>
    </message>
    <message>
        <source>The previous version could not be kept among the earlier versions: %1 is a symbolic link to something that does not exist.</source>
        <extracomment>%1 is the path of a symbolic link.</extracomment>
        <translation>Не вдалося зберегти попередню версію серед давніших версій: %1 — символьне посилання на неіснуючий об’єкт.</translation>
    </message>
    <message>
        <source>The previous version could not be kept among the earlier versions.</source>
        <translation>Не вдалося зберегти попередню версію серед давніших версій.</translation>
    </message>
    <message>
        <source>The previous version could not be kept among the earlier versions: %1.</source>
        <extracomment>%1 is the system&apos;s reason.</extracomment>
        <translation>Не вдалося зберегти попередню версію серед давніших версій: %1.</translation>
    </message>
    <message>
        <source>The oldest earlier version made room on the full disk.</source>
        <translation>Найстарішу з давніших версій видалено, щоб звільнити місце на заповненому диску.</translation>
    </message>
    <message numerus="yes">
        <source>The %n oldest earlier versions made room on the full disk.</source>
        <translation>
            <numerusform>%n найстарішу з давніших версій видалено, щоб звільнити місце на заповненому диску.</numerusform>
            <numerusform>%n найстаріші з давніших версій видалено, щоб звільнити місце на заповненому диску.</numerusform>
            <numerusform>%n найстаріших із давніших версій видалено, щоб звільнити місце на заповненому диску.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>QuestText</name>
    <message>
        <source>None (Modify XP and/or Gold)</source>
        <translation>Немає (досвід і/або золото)</translation>
    </message>
    <message>
        <source>Not On Any Advancement Quest</source>
        <translation>Поза квестами підвищення</translation>
    </message>
    <message>
        <source>On %1 Promotion Quest</source>
        <extracomment>%1 is the promotion, in the game&apos;s own words: &quot;Fighter-&gt;Mercenary&quot;.</extracomment>
        <translation>На квесті підвищення %1</translation>
    </message>
    <message>
        <source>Warning: You do not have this quest yet. Having characters on this quest may cause problems</source>
        <translation>Увага: у вас ще немає цього квесту. Персонажі на цьому квесті можуть спричинити проблеми</translation>
    </message>
    <message>
        <source>You have this quest but have not completed it. You can add or remove characters freely</source>
        <translation>Цей квест у вас є, але не виконаний. Персонажів можна вільно додавати й прибирати</translation>
    </message>
    <message>
        <source>You have completed this quest, but have not turned it in yet. You can add or remove characters freely</source>
        <translation>Ви виконали цей квест, але ще не здали його. Персонажів можна вільно додавати й прибирати</translation>
    </message>
    <message>
        <source>You must pull the final lever in the %1 again to promote additional characters</source>
        <extracomment>%1 is a place in the game, in its own words: &quot;Dunmarrow Lich Lab&quot;.</extracomment>
        <translation>Щоб підвищити інших персонажів, треба знову потягнути останній важіль у %1</translation>
    </message>
    <message>
        <source>You must go talk to %1 in %2 again to promote additional characters</source>
        <extracomment>%1 is a person in the game and %2 a place, in its own words: &quot;Haskel&quot;, &quot;Harrowmere City&quot;.</extracomment>
        <translation>Щоб підвищити інших персонажів, треба знову поговорити з %1 у %2</translation>
    </message>
    <message>
        <source>This character will be on this quest</source>
        <translation>Цей персонаж буде на цьому квесті</translation>
    </message>
    <message>
        <source>This character is not eligible to be on this quest</source>
        <translation>Цей персонаж не може бути на цьому квесті</translation>
    </message>
    <message>
        <source>This character will be left on this quest anyways</source>
        <translation>Цей персонаж однаково лишиться на цьому квесті</translation>
    </message>
    <message>
        <source>This character will not be on this quest</source>
        <translation>Цей персонаж не буде на цьому квесті</translation>
    </message>
    <message>
        <source>Quest keys are inconsistant for this quest</source>
        <translation>Ключі цього квесту суперечать один одному</translation>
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
Цей файл доступний лише для читання.
Спробуйте ще раз з іншою назвою файлу.</translation>
    </message>
</context>
<context>
    <name>ShowCommand</name>
    <message>
        <source>%1 Experience Points</source>
        <extracomment>%1: the character&apos;s experience points, in digits.</extracomment>
        <translation>Очки досвіду: %1</translation>
    </message>
    <message>
        <source>Party gold: %1</source>
        <extracomment>%1: the party&apos;s gold, in digits.</extracomment>
        <translation>Золото загону: %1</translation>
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
        <translation>Кодова сторінка для імен...</translation>
    </message>
    <message>
        <source>About vdhpromo...</source>
        <translation>Про vdhpromo...</translation>
    </message>
</context>
<context>
    <name>TMainForm</name>
    <message>
        <source>STEP 1</source>
        <translation>КРОК 1</translation>
    </message>
    <message>
        <source>Load your saved game:</source>
        <translation>Завантажте збережену гру:</translation>
    </message>
    <message>
        <source>Load HDR File</source>
        <translation>Завантажити файл HDR</translation>
    </message>
    <message>
        <source>STEP 2</source>
        <translation>КРОК 2</translation>
    </message>
    <message>
        <source>Select ONE promotion to modify:</source>
        <translation>Виберіть ОДНЕ підвищення для зміни:</translation>
    </message>
    <message>
        <source>None (Modify XP and/or Gold)</source>
        <translation>Немає (досвід і/або золото)</translation>
    </message>
    <message>
        <source>Select Promotion</source>
        <translation>Вибір підвищення</translation>
    </message>
    <message>
        <source>STEP 3</source>
        <translation>КРОК 3</translation>
    </message>
    <message>
        <source>Adjust character properties:</source>
        <translation>Змініть властивості персонажів:</translation>
    </message>
    <message>
        <source>Enter New Experience Points:</source>
        <translation>Нові очки досвіду:</translation>
    </message>
    <message>
        <source>STEP 4</source>
        <translation>КРОК 4</translation>
    </message>
    <message>
        <source>Adjust party gold:</source>
        <translation>Змініть золото загону:</translation>
    </message>
    <message>
        <source>Current</source>
        <translation>Поточне</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Нове</translation>
    </message>
    <message>
        <source>STEP 5</source>
        <translation>КРОК 5</translation>
    </message>
    <message>
        <source>Save your saved game:</source>
        <translation>Збережіть гру:</translation>
    </message>
    <message>
        <source>Save HDR File</source>
        <translation>Зберегти файл HDR</translation>
    </message>
</context>
<context>
    <name>VersionsCommand</name>
    <message>
        <source>Earlier versions are not kept: &quot;keep=false&quot; in the settings.</source>
        <extracomment>&quot;keep=false&quot; is the setting as written in the settings file.</extracomment>
        <translation>Давніші версії не зберігаються: у налаштуваннях вказано «keep=false».</translation>
    </message>
    <message>
        <source>Gold: %1</source>
        <extracomment>%1: the version&apos;s party gold.</extracomment>
        <translation>Золото: %1</translation>
    </message>
    <message>
        <source>Cannot be restored: %1</source>
        <extracomment>%1: why the version cannot be read.</extracomment>
        <translation>Не можна відновити: %1</translation>
    </message>
    <message>
        <source>No earlier versions of %1 are kept.</source>
        <extracomment>%1: the saved game&apos;s header file.</extracomment>
        <translation>Давніші версії %1 не зберігаються.</translation>
    </message>
    <message>
        <source>%1  %2  %3 bytes  %4</source>
        <extracomment>One kept version: %1 its number, %2 when it was replaced, %3 its size in bytes, %4 what it holds. The columns are two spaces apart.</extracomment>
        <translation>%1  %2  %3 байтів  %4</translation>
    </message>
    <message>
        <source>&quot;%1&quot; beside it is not listed: it is the folder&apos;s last backup, and which saved game it came from is not known.</source>
        <extracomment>%1: the backup&apos;s file name, which stays as it is.</extracomment>
        <translation>«%1» поруч із ним не показано: це остання резервна копія теки, і невідомо, з якої збереженої гри її зроблено.</translation>
    </message>
    <message>
        <source>There is no version %1 of %2: --versions lists them.</source>
        <extracomment>%1: the number asked for; %2: the saved game&apos;s header file.</extracomment>
        <translation>Версії %1 файлу %2 немає: їх перелік виводить --versions.</translation>
    </message>
</context>
<context>
    <name>WindowPrompts</name>
    <message>
        <source>Error</source>
        <translation>Помилка</translation>
    </message>
    <message>
        <source>Confirm Save</source>
        <translation>Підтвердження збереження</translation>
    </message>
    <message>
        <source>Confirm Restore</source>
        <translation>Підтвердження відновлення</translation>
    </message>
    <message>
        <source>Load Again</source>
        <translation>Завантажити знову</translation>
    </message>
</context>
<context>
    <name>vdhpromo::CharacterBox</name>
    <message>
        <source>%1 Experience Points</source>
        <extracomment>%1: the character&apos;s experience points, in digits.</extracomment>
        <translation>Очки досвіду: %1</translation>
    </message>
    <message>
        <source>%1: quest</source>
        <extracomment>What a screen reader says for a character&apos;s quest list: %1 is the character&apos;s name.</extracomment>
        <translation>%1: квест</translation>
    </message>
    <message>
        <source>%1: new experience</source>
        <extracomment>What a screen reader says for a character&apos;s experience edit: %1 is the character&apos;s name.</extracomment>
        <translation>%1: новий досвід</translation>
    </message>
</context>
<context>
    <name>vdhpromo::TMainForm</name>
    <message>
        <source>VDH Promotion Quest Editor v%1 by Quorveth</source>
        <extracomment>The window&apos;s title: %1 is the version (&quot;1.0&quot;).</extracomment>
        <translation>Редактор квестів підвищення VDH v%1, автор Quorveth</translation>
    </message>
    <message>
        <source>Promotion to modify</source>
        <translation>Підвищення для зміни</translation>
    </message>
    <message>
        <source>New party gold</source>
        <translation>Нове золото загону</translation>
    </message>
    <message>
        <source>About vdhpromo...</source>
        <translation>Про vdhpromo...</translation>
    </message>
    <message>
        <source>Current party gold</source>
        <translation>Поточне золото загону</translation>
    </message>
    <message>
        <source>Current party gold: %1</source>
        <extracomment>%1: the party&apos;s gold, in digits.</extracomment>
        <translation>Поточне золото загону: %1</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Скасувати</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Невідома помилка</translation>
    </message>
    <message>
        <source>Do you want to save the changes to %1 before loading another file?</source>
        <extracomment>%1: the loaded file&apos;s name.</extracomment>
        <translation>Зберегти зміни в %1 перед завантаженням іншого файлу?</translation>
    </message>
    <message>
        <source>Select a saved game to load</source>
        <translation>Виберіть збережену гру для завантаження</translation>
    </message>
    <message>
        <source>Vardenholm Savegames (*.HDR)</source>
        <translation>Збережені ігри Vardenholm (*.HDR)</translation>
    </message>
    <message>
        <source>All Files (*.*)</source>
        <translation>Усі файли (*.*)</translation>
    </message>
    <message>
        <source>Do you want to save the changes to %1 before closing?</source>
        <extracomment>%1: the loaded file&apos;s name.</extracomment>
        <translation>Зберегти зміни в %1 перед закриттям?</translation>
    </message>
    <message>
        <source>Code page for names</source>
        <translation>Кодова сторінка для імен</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Мова</translation>
    </message>
    <message>
        <source>Automatic: %1</source>
        <extracomment>The code page picked for the game&apos;s folder or the system: %1 is its title.</extracomment>
        <translation>Автоматично: %1</translation>
    </message>
    <message>
        <source>Automatic (system)</source>
        <translation>Автоматично (як у системі)</translation>
    </message>
    <message>
        <source>Do you want to save the changes to %1 before restoring an earlier version?</source>
        <extracomment>%1: the loaded file&apos;s name.</extracomment>
        <translation>Зберегти зміни в %1 перед відновленням давнішої версії?</translation>
    </message>
</context>
<context>
    <name>vdhpromo::VersionsDialog</name>
    <message>
        <source>Last written %1</source>
        <extracomment>%1: when the backup was last written.</extracomment>
        <translation>Останній запис: %1</translation>
    </message>
    <message>
        <source>The folder&apos;s last backup: which saved game it came from is not known.</source>
        <translation>Остання резервна копія теки: невідомо, з якої збереженої гри її зроблено.</translation>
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
        <translation>Не можна відновити:
%1</translation>
    </message>
    <message>
        <source>Earlier versions of %1</source>
        <extracomment>%1: the saved game&apos;s file name.</extracomment>
        <translation>Давніші версії %1</translation>
    </message>
    <message>
        <source>No earlier versions are kept of this saved game.</source>
        <translation>Давніші версії цієї збереженої гри не зберігаються.</translation>
    </message>
    <message>
        <source>Earlier versions, newest first:</source>
        <translation>Давніші версії, спершу новіші:</translation>
    </message>
    <message>
        <source>Replaced</source>
        <translation>Замінено</translation>
    </message>
    <message>
        <source>What it holds</source>
        <translation>Вміст</translation>
    </message>
    <message>
        <source>&amp;Restore...</source>
        <translation>&amp;Відновити...</translation>
    </message>
    <message>
        <source>Show in &amp;folder</source>
        <translation>Показати в &amp;теці</translation>
    </message>
</context>
</TS>
