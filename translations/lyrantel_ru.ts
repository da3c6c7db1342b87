<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU" sourcelanguage="ru_RU">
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
        <translation>Клавиши (команды списка воспроизведения и списка папок есть и в их контекстных меню):
  Ctrl+N                Новый
  Ctrl+O                Открыть
  Ctrl+S                Сохранить
  Ctrl+Q                Выход
  Insert, Enter         &gt; (в списке файлов)
  Ctrl+Enter            &gt;&gt;
  Shift, Ctrl, Ctrl+A   выбрать несколько записей списка воспроизведения
  Delete                &lt; (в списке воспроизведения)
  Ctrl+Delete           &lt;&lt;
  Ctrl+Up, Ctrl+Down    переместить выбранные записи
  Ctrl+F, F3            найти записи в списке воспроизведения, следующую
  Ctrl+Shift+N          упорядочить список по имени
  Ctrl+Shift+I          упорядочить список по названию (где его нет, по имени)
  Ctrl+Shift+P          упорядочить список по пути
  Ctrl+Shift+R          перемешать список
  Ctrl+Shift+D          убрать повторяющиеся записи
  Ctrl+Shift+M          убрать записи, файла которых нет
  Ctrl+Z                отменить последнее изменение списка
  Ctrl+Shift+Z, Ctrl+Y  повторить его
  Ctrl+Shift+S          сохранить для переноса: записи относительно папки списка
  Ctrl+Alt+S            сохранить с длиной и названием каждой записи из её тегов
  Ctrl+Shift+T          вернуть список прошлого запуска
  Ctrl+Shift+E          экспорт с музыкой: файлы копируются в папку, список
                        записывается рядом с ними
  Ctrl+1, 2, 3          Media Player, WinAmp, Др. проигрыв.
  Insert                Добавить папку (в списке папок)
  Shift+Insert          Добавить с подпапками (в списке папок)
  F2                    Настройки
  F1                    О программе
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
        <translation>Составляет списки воспроизведения (M3U, PLS, WPL, XSPF).

Файл списка воспроизведения (.m3u, .m3u8, .pls, .wpl, .xspf) открывается, медиафайлы добавляются
в список, папка показывается в обозревателе файлов.

С --save или --export окно не открывается: список составляется из входных файлов по
порядку (списки воспроизведения, медиафайлы и все аудио- и видеофайлы папки), пропущенное
называется в стандартном потоке ошибок, а код выхода 1, если записано не всё
(2 при ошибке в командной строке). Примеры:
  lyrantel --save party.xspf old.m3u ~/Music/Album new.mp3
  lyrantel --save all.m3u8 --portable --tree ~/Music
  lyrantel --export /media/usb --type pls car.m3u

</translation>
    </message>
    <message>
        <source>Write the playlist of the inputs to OUT, of the type its extension names (.m3u, .m3u8, .pls, .wpl, .xspf).</source>
        <translation>Записать список воспроизведения из входных файлов в OUT, в типе, который называет его расширение (.m3u, .m3u8, .pls, .wpl, .xspf).</translation>
    </message>
    <message>
        <source>Copy the files of the inputs&apos; playlist into FOLDER, one sub-folder per source folder, with names any stick takes, and write the playlist there.</source>
        <translation>Скопировать файлы списка воспроизведения в папку FOLDER, по подпапке на каждую исходную папку, с именами, которые примет любая флешка, и записать туда список.</translation>
    </message>
    <message>
        <source>Take folders with all their sub-folders.</source>
        <translation>Брать папки со всеми подпапками.</translation>
    </message>
    <message>
        <source>--save: entries relative to OUT&apos;s folder, as the save for moving.</source>
        <translation>--save: записи относительно папки OUT, как «Сохранить для переноса».</translation>
    </message>
    <message>
        <source>--save: each entry&apos;s length and title from its tags, as the save with tags.</source>
        <translation>--save: длина и название каждой записи из её тегов, как «Сохранить с тегами».</translation>
    </message>
    <message>
        <source>--export: every file in FOLDER itself.</source>
        <translation>--export: все файлы прямо в папке FOLDER.</translation>
    </message>
    <message>
        <source>--export: the playlist&apos;s type: m3u (the default), pls, wpl or xspf.</source>
        <translation>--export: тип списка воспроизведения: m3u (по умолчанию), pls, wpl или xspf.</translation>
    </message>
    <message>
        <source>Playlists, media files or a folder to open (the inputs of --save and --export).</source>
        <translation>Списки воспроизведения, медиафайлы или папка, которые нужно открыть (входные файлы --save и --export).</translation>
    </message>
</context>
</TS>
