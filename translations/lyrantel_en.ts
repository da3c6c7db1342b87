<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ru_RU">
<context>
    <name>Accessibility</name>
    <message>
        <source>Диск</source>
        <translation>Drive</translation>
    </message>
    <message>
        <source>Папки</source>
        <translation>Folders</translation>
    </message>
    <message>
        <source>Файлы</source>
        <translation>Files</translation>
    </message>
    <message>
        <source>Список воспроизведения</source>
        <translation>Playlist</translation>
    </message>
    <message>
        <source>Тип списка</source>
        <translation>Playlist type</translation>
    </message>
    <message>
        <source>Название списка</source>
        <translation>Playlist name</translation>
    </message>
    <message>
        <source>Свернуть</source>
        <translation>Minimize</translation>
    </message>
    <message>
        <source>Закрыть</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Путь к Media Player</source>
        <translation>Path to Media Player</translation>
    </message>
    <message>
        <source>Путь к WinAmp</source>
        <translation>Path to WinAmp</translation>
    </message>
    <message>
        <source>Путь к другому проигрывателю</source>
        <translation>Path to another player</translation>
    </message>
</context>
<context>
    <name>EntryDetails</name>
    <message>
        <source>%1 Мб (%2 Кб)</source>
        <translation>%1 MB (%2 KB)</translation>
    </message>
    <message>
        <source>%1 из %2</source>
        <translation>%1 of %2</translation>
    </message>
    <message>
        <source>файл недоступен</source>
        <translation>file unavailable</translation>
    </message>
</context>
<context>
    <name>Export</name>
    <message>
        <source>На диске не хватает места: нужно ещё %1. Ничего не скопировано.</source>
        <translation>Not enough space on the disk: %1 more is needed. Nothing was copied.</translation>
    </message>
    <message>
        <source>Скопировано файлов: %1. Уже были в папке: %2.</source>
        <translation>Files copied: %1. Already in the folder: %2.</translation>
    </message>
    <message>
        <source>Экспорт прерван.</source>
        <translation>The export was cancelled.</translation>
    </message>
    <message>
        <source>Нет файлов (%1), они не скопированы:
</source>
        <translation>Missing files (%1), not copied:
</translation>
    </message>
    <message>
        <source>Не удалось скопировать (%1):
</source>
        <translation>Could not copy (%1):
</translation>
    </message>
    <message>
        <source>Список воспроизведения (записей: %1) сохранён в файл
%2</source>
        <translation>The playlist (%1 entries) was saved to the file
%2</translation>
    </message>
    <message>
        <source>Список воспроизведения не сохранён: в папке нет ни одного его файла.</source>
        <translation>The playlist was not saved: none of its files is in the folder.</translation>
    </message>
</context>
<context>
    <name>ExportCopy</name>
    <message>
        <source>не удалось создать папку %1</source>
        <translation>could not create the folder %1</translation>
    </message>
    <message>
        <source>файл изменился во время копирования</source>
        <translation>the file changed while it was being copied</translation>
    </message>
    <message>
        <source>на месте копии лежит другой файл списка воспроизведения</source>
        <translation>another file of the playlist is where the copy would go</translation>
    </message>
    <message>
        <source>файл больше 4 ГБ, а файловая система FAT таких не принимает</source>
        <translation>the file is 4 GB or larger, which FAT does not hold</translation>
    </message>
</context>
<context>
    <name>ExportProgress</name>
    <message>
        <source>Файл %1 из %2: %3
%4 из %5</source>
        <translation>File %1 of %2: %3
%4 of %5</translation>
    </message>
    <message>
        <source>Отмена</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Экспорт с музыкой</source>
        <translation>Export with the music</translation>
    </message>
    <message>
        <source>Подготовка к копированию...</source>
        <translation>Preparing to copy...</translation>
    </message>
</context>
<context>
    <name>HandedPathsQueue</name>
    <message>
        <source>Переданы не все файлы: программам, запущенным позже, передано больше, чем можно принять за раз. Откройте остальные ещё раз.</source>
        <translation>Not all files were handed over: programs started later handed over more than can be taken at once. Open the rest again.</translation>
    </message>
</context>
<context>
    <name>Layout</name>
    <message>
        <source>Orvenhall (Автор: Kestrin)</source>
        <translation>Orvenhall (Author: Kestrin)</translation>
    </message>
    <message>
        <source>Настройки</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>Путь к другому проигрывателю:</source>
        <translation>Path to another player:</translation>
    </message>
    <message>
        <source>Путь к WinAmp:</source>
        <translation>Path to WinAmp:</translation>
    </message>
    <message>
        <source>Путь к Media Player:</source>
        <translation>Path to Media Player:</translation>
    </message>
    <message>
        <source>Название:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Выход</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>О программе</source>
        <translation>About</translation>
    </message>
    <message>
        <source>Воспроизв. в:</source>
        <translation>Play in:</translation>
    </message>
    <message>
        <source>Список воспр.:</source>
        <translation>Playlist:</translation>
    </message>
    <message>
        <source>Др. проигрыв.</source>
        <translation>Other player</translation>
    </message>
    <message>
        <source>Сохранить</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Открыть</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>Новый</source>
        <translation>New</translation>
    </message>
    <message>
        <source>Запись №:</source>
        <translation>Entry #:</translation>
    </message>
    <message>
        <source>Путь:</source>
        <translation>Path:</translation>
    </message>
    <message>
        <source>Размер:</source>
        <translation>Size:</translation>
    </message>
    <message>
        <source>Тип:</source>
        <translation>Type:</translation>
    </message>
</context>
<context>
    <name>MessageBox</name>
    <message>
        <source>и ещё %1</source>
        <translation>and %1 more</translation>
    </message>
</context>
<context>
    <name>PlayerCommand</name>
    <message>
        <source>Не удалось записать временный список воспроизведения
%1

%2</source>
        <translation>Could not write the temporary playlist
%1

%2</translation>
    </message>
    <message>
        <source>Не удалось запустить проигрыватель:
%1

%2

Проверьте команду в окне «Настройки».</source>
        <translation>Could not start the player:
%1

%2

Check the command in the “Settings” window.</translation>
    </message>
    <message>
        <source>Команда проигрывателя не задана.</source>
        <translation>No player command is set.</translation>
    </message>
</context>
<context>
    <name>Playlist</name>
    <message>
        <source>удаление</source>
        <translation>removal</translation>
    </message>
    <message>
        <source>перемещение</source>
        <translation>move</translation>
    </message>
    <message>
        <source>сортировку</source>
        <translation>sort</translation>
    </message>
    <message>
        <source>перемешивание</source>
        <translation>shuffle</translation>
    </message>
    <message>
        <source>удаление повторов</source>
        <translation>removal of repeats</translation>
    </message>
    <message>
        <source>удаление отсутствующих</source>
        <translation>removal of missing files</translation>
    </message>
    <message>
        <source>добавление</source>
        <translation>adding</translation>
    </message>
</context>
<context>
    <name>PlaylistFile</name>
    <message>
        <source>Это не обычный файл.</source>
        <translation>This is not a regular file.</translation>
    </message>
    <message>
        <source>Не удалось сохранить список воспроизведения в файл</source>
        <translation>Could not save the playlist to the file</translation>
    </message>
    <message>
        <source>
Прежний текст файла восстановлен.</source>
        <translation>
The file’s earlier text was restored.</translation>
    </message>
    <message>
        <source>
Прежний текст файла восстановить не удалось; он сохранён в файле %1</source>
        <translation>
The file’s earlier text could not be restored; it is kept in the file %1</translation>
    </message>
    <message>
        <source>
Прежний текст файла не удалось ни восстановить, ни сохранить отдельно.</source>
        <translation>
The file’s earlier text could be neither restored nor kept separately.</translation>
    </message>
    <message>
        <source>Некоторые имена содержат знаки, которых нет в кодировке системы; в файле они заменены знаком «?».</source>
        <translation>Some names hold characters the system’s encoding lacks; in the file they are replaced with “?”.</translation>
    </message>
</context>
<context>
    <name>PlaylistLimits</name>
    <message>
        <source>В списке воспроизведения может быть не больше 32767 записей.</source>
        <translation>A playlist can hold no more than 32767 entries.</translation>
    </message>
</context>
<context>
    <name>ProcessStart</name>
    <message>
        <source>В команде не указана программа.</source>
        <translation>The command names no program.</translation>
    </message>
</context>
<context>
    <name>Progress</name>
    <message>
        <source>Отмена</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Найдено файлов: %1
%2</source>
        <translation>Files found: %1
%2</translation>
    </message>
</context>
<context>
    <name>QFileDialog</name>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 already exists.
Do you want to replace it?</translation>
    </message>
</context>
<context>
    <name>Readers</name>
    <message>
        <source>Файл больше %1 МБ: это не список воспроизведения.</source>
        <translation>The file is larger than %1 MB: it is not a playlist.</translation>
    </message>
    <message>
        <source>Файл не удалось прочитать: %1</source>
        <translation>The file could not be read: %1</translation>
    </message>
    <message>
        <source>Неизвестный тип списка воспроизведения: ожидается файл .m3u, .m3u8, .pls, .wpl или .xspf.</source>
        <translation>Unknown playlist type: a .m3u, .m3u8, .pls, .wpl or .xspf file is expected.</translation>
    </message>
    <message>
        <source>Чтение прервано.</source>
        <translation>Reading was stopped.</translation>
    </message>
    <message>
        <source> Нет раздела [playlist].</source>
        <translation> There is no [playlist] section.</translation>
    </message>
    <message>
        <source>Файл не является списком воспроизведения %1.</source>
        <translation>The file is not a %1 playlist.</translation>
    </message>
    <message>
        <source> Корневой элемент не smil.</source>
        <translation> The root element is not smil.</translation>
    </message>
    <message>
        <source>Текст длиннее %1 КБ.</source>
        <translation>A text is longer than %1 KB.</translation>
    </message>
    <message>
        <source>У элемента больше %1 атрибутов.</source>
        <translation>An element has more than %1 attributes.</translation>
    </message>
    <message>
        <source>Имя или значение атрибута длиннее %1 байт.</source>
        <translation>An attribute’s name or value is longer than %1 bytes.</translation>
    </message>
    <message>
        <source>Элементы вложены глубже %1 уровней.</source>
        <translation>Elements are nested deeper than %1 levels.</translation>
    </message>
    <message>
        <source> Ошибка XML, строка %1: %2</source>
        <translation> XML error, line %1: %2</translation>
    </message>
    <message>
        <source> В нём есть объявление DOCTYPE.</source>
        <translation> It holds a DOCTYPE declaration.</translation>
    </message>
    <message>
        <source> Корневой элемент не playlist.</source>
        <translation> The root element is not playlist.</translation>
    </message>
</context>
<context>
    <name>RegularFile</name>
    <message>
        <source>Это %1, а не обычный файл.</source>
        <translation>This is %1, not a regular file.</translation>
    </message>
    <message>
        <source>именованный канал (FIFO)</source>
        <translation>a named pipe (FIFO)</translation>
    </message>
    <message>
        <source>устройство</source>
        <translation>a device</translation>
    </message>
    <message>
        <source>сокет</source>
        <translation>a socket</translation>
    </message>
    <message>
        <source>папка</source>
        <translation>a folder</translation>
    </message>
    <message>
        <source>особый файл</source>
        <translation>a special file</translation>
    </message>
</context>
<context>
    <name>ScriptCommands</name>
    <message>
        <source>%1…: длиннее %2 байт</source>
        <translation>%1…: longer than %2 bytes</translation>
    </message>
    <message>
        <source>%1: нет такого файла или папки</source>
        <translation>%1: no such file or folder</translation>
    </message>
    <message>
        <source>%1: это не список воспроизведения, не медиафайл и не папка</source>
        <translation>%1: not a playlist, a media file or a folder</translation>
    </message>
    <message>
        <source>%1: не удалось прочитать папку</source>
        <translation>%1: could not read the folder</translation>
    </message>
    <message>
        <source>%1: пропущено записей длиннее %2 байт: %3</source>
        <translation>%1: entries longer than %2 bytes skipped: %3</translation>
    </message>
    <message>
        <source>%1: неизвестный тип списка воспроизведения; расширение должно быть .m3u, .m3u8, .pls, .wpl или .xspf</source>
        <translation>%1: unknown playlist type; the extension must be .m3u, .m3u8, .pls, .wpl or .xspf</translation>
    </message>
    <message>
        <source>список воспроизведения пуст; файл не записан</source>
        <translation>the playlist is empty; no file was written</translation>
    </message>
    <message>
        <source>теги не прочитаны: не найдена библиотека TagLib (libtag_c)</source>
        <translation>tags not read: the TagLib library (libtag_c) was not found</translation>
    </message>
    <message>
        <source>--type %1: неизвестный тип списка воспроизведения; возможны m3u, pls, wpl и xspf</source>
        <translation>--type %1: unknown playlist type; m3u, pls, wpl and xspf are possible</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Не удалось сохранить настройки в файл
%1

%2</source>
        <translation>Could not save the settings to the file
%1

%2</translation>
    </message>
    <message>
        <source>Нет доступа к разделу реестра.</source>
        <translation>No access to the registry key.</translation>
    </message>
    <message>
        <source>Не удалось создать папку %1.</source>
        <translation>Could not create the folder %1.</translation>
    </message>
</context>
<context>
    <name>StartupArguments</name>
    <message>
        <source>Keys (the playlist&apos;s and the folder list&apos;s commands are also in their context menus):
  Ctrl+N                Новый
  Ctrl+O                Открыть
  Ctrl+S                Сохранить
  Ctrl+Q                Выход
  Insert, Enter         &gt; (in the file list)
  Ctrl+Enter            &gt;&gt;
  Shift, Ctrl, Ctrl+A   select several entries of the playlist
  Delete                &lt; (in the playlist)
  Ctrl+Delete           &lt;&lt;
  Ctrl+Up, Ctrl+Down    move the selected entries
  Ctrl+F, F3            find entries in the playlist, the next one
  Ctrl+Shift+N          sort the playlist by name
  Ctrl+Shift+I          sort the playlist by title (by name where there is none)
  Ctrl+Shift+P          sort the playlist by path
  Ctrl+Shift+R          shuffle the playlist
  Ctrl+Shift+D          remove repeated entries
  Ctrl+Shift+M          remove entries whose file is missing
  Ctrl+Z                undo the last change of the playlist
  Ctrl+Shift+Z, Ctrl+Y  redo it
  Ctrl+Shift+S          save for moving: entries relative to the playlist&apos;s folder
  Ctrl+Alt+S            save with each entry&apos;s length and title read from its tags
  Ctrl+Shift+T          bring back the playlist of the last run
  Ctrl+Shift+E          export with the music: the files copied into a folder, the playlist
                        written beside them
  Ctrl+1, 2, 3          Media Player, WinAmp, Др. проигрыв.
  Insert                Добавить папку (in the folder list)
  Shift+Insert          Добавить с подпапками (in the folder list)
  F2                    Настройки
  F1                    О программе
</source>
        <translation>Keys (the playlist&apos;s and the folder list&apos;s commands are also in their context menus):
  Ctrl+N                New
  Ctrl+O                Open
  Ctrl+S                Save
  Ctrl+Q                Exit
  Insert, Enter         &gt; (in the file list)
  Ctrl+Enter            &gt;&gt;
  Shift, Ctrl, Ctrl+A   select several entries of the playlist
  Delete                &lt; (in the playlist)
  Ctrl+Delete           &lt;&lt;
  Ctrl+Up, Ctrl+Down    move the selected entries
  Ctrl+F, F3            find entries in the playlist, the next one
  Ctrl+Shift+N          sort the playlist by name
  Ctrl+Shift+I          sort the playlist by title (by name where there is none)
  Ctrl+Shift+P          sort the playlist by path
  Ctrl+Shift+R          shuffle the playlist
  Ctrl+Shift+D          remove repeated entries
  Ctrl+Shift+M          remove entries whose file is missing
  Ctrl+Z                undo the last change of the playlist
  Ctrl+Shift+Z, Ctrl+Y  redo it
  Ctrl+Shift+S          save for moving: entries relative to the playlist&apos;s folder
  Ctrl+Alt+S            save with each entry&apos;s length and title read from its tags
  Ctrl+Shift+T          bring back the playlist of the last run
  Ctrl+Shift+E          export with the music: the files copied into a folder, the playlist
                        written beside them
  Ctrl+1, 2, 3          Media Player, WinAmp, Other player
  Insert                Add folder (in the folder list)
  Shift+Insert          Add with subfolders (in the folder list)
  F2                    Settings
  F1                    About
</translation>
    </message>
    <message>
        <source>Composes media playlists (M3U, PLS, WPL, XSPF).

A playlist file (.m3u, .m3u8, .pls, .wpl, .xspf) is opened, media files are added to the playlist,
a folder is shown in the file browser.

With --save or --export no window opens: the playlist is composed of the inputs in
order (playlists, media files, and every audio and video file of a folder), what
is skipped is named on standard error, and the exit status is 1 unless everything
was written (2 for a wrong command line). Examples:
  lyrantel --save party.xspf old.m3u ~/Music/Album new.mp3
  lyrantel --save all.m3u8 --portable --tree ~/Music
  lyrantel --export /media/usb --type pls car.m3u

</source>
        <translation>Composes media playlists (M3U, PLS, WPL, XSPF).

A playlist file (.m3u, .m3u8, .pls, .wpl, .xspf) is opened, media files are added to the playlist,
a folder is shown in the file browser.

With --save or --export no window opens: the playlist is composed of the inputs in
order (playlists, media files, and every audio and video file of a folder), what
is skipped is named on standard error, and the exit status is 1 unless everything
was written (2 for a wrong command line). Examples:
  lyrantel --save party.xspf old.m3u ~/Music/Album new.mp3
  lyrantel --save all.m3u8 --portable --tree ~/Music
  lyrantel --export /media/usb --type pls car.m3u

</translation>
    </message>
    <message>
        <source>Write the playlist of the inputs to OUT, of the type its extension names (.m3u, .m3u8, .pls, .wpl, .xspf).</source>
        <translation>Write the playlist of the inputs to OUT, of the type its extension names (.m3u, .m3u8, .pls, .wpl, .xspf).</translation>
    </message>
    <message>
        <source>Copy the files of the inputs&apos; playlist into FOLDER, one sub-folder per source folder, with names any stick takes, and write the playlist there.</source>
        <translation>Copy the files of the inputs&apos; playlist into FOLDER, one sub-folder per source folder, with names any stick takes, and write the playlist there.</translation>
    </message>
    <message>
        <source>Take folders with all their sub-folders.</source>
        <translation>Take folders with all their sub-folders.</translation>
    </message>
    <message>
        <source>--save: entries relative to OUT&apos;s folder, as the save for moving.</source>
        <translation>--save: entries relative to OUT&apos;s folder, as the save for moving.</translation>
    </message>
    <message>
        <source>--save: each entry&apos;s length and title from its tags, as the save with tags.</source>
        <translation>--save: each entry&apos;s length and title from its tags, as the save with tags.</translation>
    </message>
    <message>
        <source>--export: every file in FOLDER itself.</source>
        <translation>--export: every file in FOLDER itself.</translation>
    </message>
    <message>
        <source>--export: the playlist&apos;s type: m3u (the default), pls, wpl or xspf.</source>
        <translation>--export: the playlist&apos;s type: m3u (the default), pls, wpl or xspf.</translation>
    </message>
    <message>
        <source>Playlists, media files or a folder to open (the inputs of --save and --export).</source>
        <translation>Playlists, media files or a folder to open (the inputs of --save and --export).</translation>
    </message>
</context>
<context>
    <name>TemporaryFolder</name>
    <message>
        <source>На месте файла — символьная ссылка; через неё список не пишется.</source>
        <translation>A symbolic link stands where the file goes; the playlist is not written through it.</translation>
    </message>
    <message>
        <source>Это символьная ссылка, а не папка: она могла быть подложена.</source>
        <translation>This is a symbolic link, not a folder: it may have been planted.</translation>
    </message>
    <message>
        <source>Это не папка.</source>
        <translation>This is not a folder.</translation>
    </message>
    <message>
        <source>Папка принадлежит другому пользователю.</source>
        <translation>The folder belongs to another user.</translation>
    </message>
    <message>
        <source>В папку могут писать другие пользователи.</source>
        <translation>Other users can write to the folder.</translation>
    </message>
    <message>
        <source>Папку не удалось создать.</source>
        <translation>The folder could not be created.</translation>
    </message>
</context>
<context>
    <name>frmAbout</name>
    <message>
        <source>О программе</source>
        <translation>About</translation>
    </message>
    <message>
        <source>Закрыть</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>frmMain</name>
    <message>
        <source>Не удалось открыть:
%1

Это не список воспроизведения, не медиафайл и не папка.</source>
        <translation>Could not open:
%1

This is not a playlist, a media file or a folder.</translation>
    </message>
    <message>
        <source>%1… (длиннее %2 байт)</source>
        <translation>%1… (longer than %2 bytes)</translation>
    </message>
    <message>
        <source>добавление</source>
        <translation>adding</translation>
    </message>
    <message>
        <source>Не удалось сохранить список воспроизведения до следующего запуска в файл
%1

%2</source>
        <translation>Could not keep the playlist for the next run in the file
%1

%2</translation>
    </message>
    <message>
        <source>Прошлый список воспроизведения не сохранён.</source>
        <translation>No playlist of the last run was kept.</translation>
    </message>
    <message>
        <source>восстановление</source>
        <translation>restore</translation>
    </message>
    <message>
        <source>Списки воспроизведения (*.m3u *.m3u8 *.pls *.wpl *.xspf)|*.m3u;*.m3u8;*.pls;*.wpl;*.xspf|M3U|*.m3u;*.m3u8|PLS|*.pls|WPL|*.wpl|XSPF|*.xspf</source>
        <translation>Playlists (*.m3u *.m3u8 *.pls *.wpl *.xspf)|*.m3u;*.m3u8;*.pls;*.wpl;*.xspf|M3U|*.m3u;*.m3u8|PLS|*.pls|WPL|*.wpl|XSPF|*.xspf</translation>
    </message>
    <message>
        <source>Пропущено записей длиннее %1 байт: %2 (%3 %4</source>
        <translation>Entries longer than %1 bytes skipped: %2 (%3 %4</translation>
    </message>
    <message>
        <source>строка</source>
        <translation>line</translation>
    </message>
    <message>
        <source>строки</source>
        <translation>lines</translation>
    </message>
    <message>
        <source> и ещё %1</source>
        <translation> and %1 more</translation>
    </message>
    <message>
        <source>открытие</source>
        <translation>open</translation>
    </message>
    <message>
        <source>Чтение списка воспроизведения
%1</source>
        <translation>Reading the playlist
%1</translation>
    </message>
    <message>
        <source>Не удалось открыть список воспроизведения
%1

%2</source>
        <translation>Could not open the playlist
%1

%2</translation>
    </message>
    <message>
        <source>очистку</source>
        <translation>clear</translation>
    </message>
    <message>
        <source>новый список</source>
        <translation>new playlist</translation>
    </message>
    <message>
        <source>Среди перетащенного нет медиафайлов: ни файлов, ни папок с ними.</source>
        <translation>Nothing dropped is media: neither files nor folders holding them.</translation>
    </message>
    <message>
        <source>Отменить</source>
        <translation>Undo</translation>
    </message>
    <message>
        <source>Повторить</source>
        <translation>Redo</translation>
    </message>
    <message>
        <source>Удалить</source>
        <translation>Remove</translation>
    </message>
    <message>
        <source>Вверх</source>
        <translation>Move up</translation>
    </message>
    <message>
        <source>Вниз</source>
        <translation>Move down</translation>
    </message>
    <message>
        <source>Найдено записей: %1.</source>
        <translation>Entries found: %1.</translation>
    </message>
    <message>
        <source>Ничего не найдено.</source>
        <translation>Nothing found.</translation>
    </message>
    <message>
        <source>Найти в названиях, именах и папках:</source>
        <translation>Find in titles, names and folders:</translation>
    </message>
    <message>
        <source>Найти...</source>
        <translation>Find...</translation>
    </message>
    <message>
        <source>Найти далее</source>
        <translation>Find next</translation>
    </message>
    <message>
        <source>Переставлено записей</source>
        <translation>Entries moved</translation>
    </message>
    <message>
        <source>Сортировать по имени</source>
        <translation>Sort by name</translation>
    </message>
    <message>
        <source>Сортировать по названию</source>
        <translation>Sort by title</translation>
    </message>
    <message>
        <source>Сортировать по пути</source>
        <translation>Sort by path</translation>
    </message>
    <message>
        <source>Перемешать</source>
        <translation>Shuffle</translation>
    </message>
    <message>
        <source>Убрать повторы</source>
        <translation>Remove repeats</translation>
    </message>
    <message>
        <source>Убрано повторов</source>
        <translation>Repeats removed</translation>
    </message>
    <message>
        <source>Убрать отсутствующие</source>
        <translation>Remove missing</translation>
    </message>
    <message>
        <source>Убрано отсутствующих файлов</source>
        <translation>Missing files removed</translation>
    </message>
    <message>
        <source>Сохранить для переноса...</source>
        <translation>Save for moving...</translation>
    </message>
    <message>
        <source>Сохранить с тегами...</source>
        <translation>Save with tags...</translation>
    </message>
    <message>
        <source>Сохранить как XSPF...</source>
        <translation>Save as XSPF...</translation>
    </message>
    <message>
        <source>Восстановить прошлый список</source>
        <translation>Restore last playlist</translation>
    </message>
    <message numerus="yes">
        <source>Чтение тегов: %n файлов</source>
        <translation>
            <numerusform>Reading tags: %n file</numerusform>
            <numerusform>Reading tags: %n files</numerusform>
        </translation>
    </message>
    <message>
        <source>Теги не прочитаны: не найдена библиотека TagLib (libtag_c). Файлы названы по именам, их длина не указана.</source>
        <translation>Tags were not read: the TagLib library (libtag_c) was not found. Files are named by their names, their length is not given.</translation>
    </message>
    <message numerus="yes">
        <source>Не удалось прочитать папки (%n):
</source>
        <translation>
            <numerusform>Could not read %n folder:
</numerusform>
            <numerusform>Could not read %n folders:
</numerusform>
        </translation>
    </message>
    <message>
        <source>Добавить папку	</source>
        <translation>Add folder	</translation>
    </message>
    <message>
        <source>Добавить с подпапками	</source>
        <translation>Add with subfolders	</translation>
    </message>
    <message>
        <source>Все медиафайлы</source>
        <translation>All media files</translation>
    </message>
    <message>
        <source>добавление папок</source>
        <translation>adding folders</translation>
    </message>
    <message>
        <source>Экспорт с музыкой...</source>
        <translation>Export with the music...</translation>
    </message>
    <message>
        <source>Экспорт с музыкой в одну папку...</source>
        <translation>Export with the music into one folder...</translation>
    </message>
</context>
<context>
    <name>frmTools</name>
    <message>
        <source>Настройки</source>
        <translation>Settings</translation>
    </message>
</context>
</TS>
