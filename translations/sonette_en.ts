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
</TS>
