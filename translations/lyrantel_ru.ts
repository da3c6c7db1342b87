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

</source>
        <translation>Составляет списки воспроизведения (M3U, PLS, WPL, XSPF).

Файл списка воспроизведения (.m3u, .m3u8, .pls, .wpl, .xspf) открывается, медиафайлы добавляются
в список, папка показывается в обозревателе файлов.

</translation>
    </message>
    <message>
        <source>Playlists, media files or a folder to open.</source>
        <translation>Списки воспроизведения, медиафайлы или папка, которые нужно открыть.</translation>
    </message>
</context>
</TS>
