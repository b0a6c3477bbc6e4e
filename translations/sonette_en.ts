<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="zh_CN">
<context>
    <name>sonette::HelpPage</name>
    <message>
        <source>无法找到使用说明文件（SN_Help.txt），请重新下载或解压缩</source>
        <translation>Cannot find the help file (SN_Help.txt); please download or unpack again</translation>
    </message>
    <message>
        <source>（无法找到使用说明）</source>
        <translation>(the help cannot be found)</translation>
    </message>
</context>
<context>
    <name>sonette::TipsBrowser</name>
    <message>
        <source>你知道吗？</source>
        <translation>Did you know?</translation>
    </message>
    <message>
        <source>无法找到提示文件（SN_Tips.txt），请重新下载或解压缩</source>
        <translation>Cannot find the tips file (SN_Tips.txt); please download or unpack again</translation>
    </message>
    <message>
        <source>（无法找到提示文件）</source>
        <translation>(the tips file cannot be found)</translation>
    </message>
    <message>
        <source>（自动隐藏）</source>
        <translation> (hides by itself)</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>用法：%1 [选项] [列表文件名 | 音乐文件...]</source>
        <translation>Usage: %1 [options] [list name | music files...]</translation>
    </message>
    <message>
        <source>Sonette 播放列表中的音乐。列表文件在程序目录中，名称可以包含空格；音乐文件作为临时列表播放，不改变上次的列表。</source>
        <translation>Sonette plays the music of a list. List files live in the program directory and their names may contain blanks; music files play as a temporary list and leave the last list as it was.</translation>
    </message>
    <message>
        <source>显示本帮助并退出。</source>
        <translation>Show this help and exit.</translation>
    </message>
    <message>
        <source>显示版本并退出。</source>
        <translation>Show the version and exit.</translation>
    </message>
    <message>
        <source>列表文件名（各个词以空格连接）。</source>
        <translation>The list file name (its words joined by blanks).</translation>
    </message>
    <message>
        <source>[列表文件名]</source>
        <translation>[list name]</translation>
    </message>
    <message>
        <source>要播放的音乐文件。</source>
        <translation>Music files to play.</translation>
    </message>
    <message>
        <source>[音乐文件...]</source>
        <translation>[music files...]</translation>
    </message>
    <message>
        <source>用 %1 --help 查看可用的选项。</source>
        <translation>Run %1 --help to see the options.</translation>
    </message>
</context>
<context>
    <name>sonette::PlaylistLoader</name>
    <message>
        <source>无法打开音频输出，播放不出声音：</source>
        <translation>No audio output can be opened, so nothing can be heard: </translation>
    </message>
</context>
</TS>
