<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="zh_CN">
<context>
    <name>sonette::AboutBox</name>
    <message>
        <source>        Sonette 主程序          --  </source>
        <translation>        Sonette player          --  </translation>
    </message>
    <message>
        <source>Sonette 列表编辑器程序  --  </source>
        <translation>Sonette list editor    --  </translation>
    </message>
    <message>
        <source>  Sonette 专用控件集合    --  </source>
        <translation>  Sonette controls       --  </translation>
    </message>
    <message>
        <source>  Sonette 专用函数集合    --  </source>
        <translation>  Sonette functions      --  </translation>
    </message>
    <message>
        <source>Sonette 开发者（- Corvid -）</source>
        <translation>the Sonette developers (- Corvid -)</translation>
    </message>
    <message>
        <source>Sonette 基于 RealAudio 音频播放控件的媒体播放器    作者  </source>
        <translation>Sonette, a media player built on the RealAudio playback control    by  </translation>
    </message>
    <message>
        <source>
生成时间    </source>
        <translation>
Built    </translation>
    </message>
</context>
<context>
    <name>sonette::ButtonAccessible</name>
    <message>
        <source>方向键移动</source>
        <translation>Move with the arrow keys</translation>
    </message>
</context>
<context>
    <name>sonette::CommandLine</name>
    <message>
        <source>用法：%1 [选项] %2</source>
        <translation>Usage: %1 [options] %2</translation>
    </message>
    <message>
        <source>[列表文件名 | 音乐文件...]</source>
        <translation>[list name | music files...]</translation>
    </message>
    <message>
        <source>[列表文件名]</source>
        <translation>[list name]</translation>
    </message>
    <message>
        <source>Setwright 编辑播放列表。列表文件在程序目录中，名称可以包含空格。</source>
        <translation>Setwright edits a list. List files live in the program directory and their names may contain blanks.</translation>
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
        <source>要播放的音乐文件。</source>
        <translation>Music files to play.</translation>
    </message>
    <message>
        <source>用 %1 --help 查看可用的选项。</source>
        <translation>Run %1 --help to see the options.</translation>
    </message>
</context>
<context>
    <name>sonette::CopyEngine</name>
    <message>
        <source>磁盘(%1)空间已满，将自动跳过这个目录。</source>
        <translation>The disk (%1) is full; this folder is skipped.</translation>
    </message>
    <message>
        <source>目录(%1)无法找到，将自动跳过。</source>
        <translation>The folder (%1) cannot be found and is skipped.</translation>
    </message>
    <message>
        <source>文件(%1)没有找到，将自动跳过。</source>
        <translation>The file (%1) was not found and is skipped.</translation>
    </message>
    <message>
        <source>已经完成所有文件的复制，点击确认退出</source>
        <translation>All files have been copied; click OK to close</translation>
    </message>
    <message>
        <source><byte value="xd" />
其中有 %1 个文件没有复制成功。</source>
        <translation><byte value="xd" />
%1 of the files were not copied.</translation>
    </message>
</context>
<context>
    <name>sonette::Editor</name>
    <message>
        <source>是否确认放弃以前的全部操作，并退出？</source>
        <translation>Discard all the changes made so far and quit?</translation>
    </message>
    <message>
        <source><byte value="xd" />
编辑器不会覆盖这个文件。</source>
        <translation><byte value="xd" />
The editor does not overwrite this file.</translation>
    </message>
    <message>
        <source><byte value="xd" />
为免丢失它的内容，列表没有保存。</source>
        <translation><byte value="xd" />
The list was not saved, so that its content is not lost.</translation>
    </message>
</context>
<context>
    <name>sonette::EditorStart</name>
    <message>
        <source>无法找到列表编辑程序Setwright.exe，请重新下载或解压缩</source>
        <translation>Cannot find the list editor Setwright.exe; please download or unpack again</translation>
    </message>
</context>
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
    <name>sonette::ListChooser</name>
    <message>
        <source>无效的列表文件名：</source>
        <translation>Not a valid list file name: </translation>
    </message>
</context>
<context>
    <name>sonette::ListCreator</name>
    <message>
        <source>请先选择包含媒体文件的路径</source>
        <translation>Choose a folder that holds media files first</translation>
    </message>
    <message>
        <source>无法写入列表文件(%1)：%2</source>
        <translation>Cannot write the list file (%1): %2</translation>
    </message>
    <message>
        <source>列表(%1)已经生成，其中有 %2 个文件的名称含有换行符或不是有效的 UTF-8 编码，没有写入列表。</source>
        <translation>The list (%1) has been made; %2 files whose names hold a line break or are not valid UTF-8 were left out of it.</translation>
    </message>
</context>
<context>
    <name>sonette::ListWriter</name>
    <message>
        <source>无法写入列表文件“%1”：它不是普通文件</source>
        <translation>Cannot write the list file “%1”: it is not a regular file</translation>
    </message>
    <message>
        <source>无法写入列表文件“%1”：%2</source>
        <translation>Cannot write the list file “%1”: %2</translation>
    </message>
</context>
<context>
    <name>sonette::OperationLog</name>
    <message>
        <source>以上操作已完成</source>
        <translation>The operations above are done</translation>
    </message>
    <message>
        <source>手动添加</source>
        <translation>Add by hand</translation>
    </message>
    <message>
        <source>删除选定的文件 -- </source>
        <translation>Delete the selected files -- </translation>
    </message>
    <message>
        <source>    --删除文件</source>
        <translation>    --delete file</translation>
    </message>
    <message>
        <source>以上操作已完成 -- </source>
        <translation>The operations above are done -- </translation>
    </message>
    <message>
        <source>手动添加文件 -- </source>
        <translation>Add files by hand -- </translation>
    </message>
    <message>
        <source>手动添加完成 -- </source>
        <translation>Added by hand -- </translation>
    </message>
    <message>
        <source>移动选定的文件 -- </source>
        <translation>Move the selected files -- </translation>
    </message>
</context>
<context>
    <name>sonette::PlayButton</name>
    <message>
        <source>播放/暂停</source>
        <translation>Play/pause</translation>
    </message>
</context>
<context>
    <name>sonette::PlayerMenu</name>
    <message>
        <source>转到这首</source>
        <translation>Go to this one</translation>
    </message>
    <message>
        <source>临时删除</source>
        <translation>Remove for now</translation>
    </message>
    <message>
        <source>上移一位</source>
        <translation>Move up</translation>
    </message>
    <message>
        <source>下移一位</source>
        <translation>Move down</translation>
    </message>
    <message>
        <source>上移至顶</source>
        <translation>Move to the top</translation>
    </message>
    <message>
        <source>下移至底</source>
        <translation>Move to the bottom</translation>
    </message>
    <message>
        <source>菜单</source>
        <translation>Menu</translation>
    </message>
    <message>
        <source>重读列表</source>
        <translation>Reload list</translation>
    </message>
    <message>
        <source>列表生成器</source>
        <translation>List generator</translation>
    </message>
    <message>
        <source>手动编辑器</source>
        <translation>Manual editor</translation>
    </message>
    <message>
        <source>更换列表</source>
        <translation>Change list</translation>
    </message>
    <message>
        <source>复制列表音乐</source>
        <translation>Copy list music</translation>
    </message>
    <message>
        <source>关于此程序</source>
        <translation>About</translation>
    </message>
    <message>
        <source>使用说明</source>
        <translation>How to use</translation>
    </message>
    <message>
        <source>你知道吗？</source>
        <translation>Did you know?</translation>
    </message>
    <message>
        <source>退出</source>
        <translation>Quit</translation>
    </message>
</context>
<context>
    <name>sonette::PlaylistFile</name>
    <message>
        <source>播放列表文件“%1”太大（%2 字节），无法读取</source>
        <translation>The playlist file “%1” is too large (%2 bytes) to be read</translation>
    </message>
    <message>
        <source>播放列表文件“%1”不存在</source>
        <translation>The playlist file “%1” does not exist</translation>
    </message>
    <message>
        <source>“%1”是一个目录，不是播放列表文件</source>
        <translation>“%1” is a folder, not a playlist file</translation>
    </message>
    <message>
        <source>“%1”不是普通文件，无法读取</source>
        <translation>“%1” is not a regular file and cannot be read</translation>
    </message>
    <message>
        <source>无法打开播放列表文件“%1”：%2</source>
        <translation>Cannot open the playlist file “%1”: %2</translation>
    </message>
    <message>
        <source>无法读取播放列表文件“%1”：%2</source>
        <translation>Cannot read the playlist file “%1”: %2</translation>
    </message>
    <message>
        <source>“%1”含有空字节，不是文本的播放列表文件</source>
        <translation>“%1” holds NUL bytes; it is not a text playlist file</translation>
    </message>
</context>
<context>
    <name>sonette::PlaylistLoader</name>
    <message>
        <source>没有有效的播放列表文件<byte value="xd" />
请使用生成器生成</source>
        <translation>There is no usable playlist file<byte value="xd" />
Please make one with the generator</translation>
    </message>
    <message>
        <source>播放列表文件无法使用：</source>
        <translation>The playlist file cannot be used: </translation>
    </message>
    <message>
        <source><byte value="xd" />
请使用生成器生成</source>
        <translation><byte value="xd" />
Please make one with the generator</translation>
    </message>
    <message>
        <source>无法打开音频输出，播放不出声音：</source>
        <translation>No audio output can be opened, so nothing can be heard: </translation>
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
    <name>sonette::fmChoise</name>
    <message>
        <source>选择列表</source>
        <translation>Choose a List</translation>
    </message>
    <message>
        <source>- Corvid - Player 发现存在多个列表文件，并已经列在下表中，请选择一个用于播放和修改列表的使用。</source>
        <translation>- Corvid - Player found several list files, listed below; choose the one to play and edit.</translation>
    </message>
    <message>
        <source>可用的列表</source>
        <translation>Lists available</translation>
    </message>
    <message>
        <source>选定</source>
        <translation>Choose</translation>
    </message>
    <message>
        <source>列表更名</source>
        <translation>Rename list</translation>
    </message>
</context>
<context>
    <name>sonette::fm_about</name>
    <message>
        <source>关于 Sonette</source>
        <translation>About Sonette</translation>
    </message>
    <message>
        <source>组件版本</source>
        <translation>Versions</translation>
    </message>
    <message>
        <source>进度</source>
        <translation>Progress</translation>
    </message>
    <message>
        <source>联系作者</source>
        <translation>Contact</translation>
    </message>
</context>
<context>
    <name>sonette::fm_choosefile</name>
    <message>
        <source>手动添加</source>
        <translation>Add by hand</translation>
    </message>
    <message>
        <source>文件夹</source>
        <translation>Folders</translation>
    </message>
    <message>
        <source>驱动器</source>
        <translation>Drives</translation>
    </message>
    <message>
        <source>文件</source>
        <translation>Files</translation>
    </message>
    <message>
        <source>按 F5 刷新</source>
        <translation>F5 refreshes</translation>
    </message>
    <message>
        <source>类型</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>添加</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>已添加</source>
        <translation>Added</translation>
    </message>
</context>
<context>
    <name>sonette::fm_copy</name>
    <message>
        <source>复制列表音乐</source>
        <translation>Copy list music</translation>
    </message>
    <message>
        <source>目标目录</source>
        <translation>Destinations</translation>
    </message>
    <message>
        <source>目标目录计数</source>
        <translation>Folders</translation>
    </message>
    <message>
        <source>添加目标目录</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>删除目标目录</source>
        <translation>Remove</translation>
    </message>
    <message>
        <source>复制进度</source>
        <translation>Progress</translation>
    </message>
    <message>
        <source>复制计数</source>
        <translation>Copied</translation>
    </message>
    <message>
        <source>开始复制</source>
        <translation>Copy</translation>
    </message>
</context>
<context>
    <name>sonette::fm_destination</name>
    <message>
        <source>选择目录</source>
        <translation>Choose a folder</translation>
    </message>
    <message>
        <source>目录</source>
        <translation>Folders</translation>
    </message>
    <message>
        <source>驱动器</source>
        <translation>Drives</translation>
    </message>
    <message>
        <source>选定的目录</source>
        <translation>Chosen folder</translation>
    </message>
</context>
<context>
    <name>sonette::fm_editor</name>
    <message>
        <source>Sonette列表编辑器</source>
        <translation>Sonette List Editor</translation>
    </message>
    <message>
        <source>当前已存在的列表</source>
        <translation>Lists now</translation>
    </message>
    <message>
        <source>文件名</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>完整路径</source>
        <translation>Path</translation>
    </message>
    <message>
        <source>更换列表</source>
        <translation>Change</translation>
    </message>
    <message>
        <source>已做操作</source>
        <translation>Log</translation>
    </message>
    <message>
        <source>反向选择</source>
        <translation>Invert</translation>
    </message>
    <message>
        <source>移动选定</source>
        <translation>Move</translation>
    </message>
    <message>
        <source>手动添加</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>删除选定</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>开始处理</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>退出程序</source>
        <translation>Quit</translation>
    </message>
    <message>
        <source>关于...</source>
        <translation>About...</translation>
    </message>
    <message>
        <source>关于</source>
        <translation>About</translation>
    </message>
</context>
<context>
    <name>sonette::fm_help</name>
    <message>
        <source>Sonette 使用说明</source>
        <translation>Sonette Help</translation>
    </message>
    <message>
        <source>使用说明</source>
        <translation>How to use</translation>
    </message>
</context>
<context>
    <name>sonette::fm_listcreator</name>
    <message>
        <source>音乐列表生成</source>
        <translation>Music List Generator</translation>
    </message>
    <message>
        <source>选项</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>包含目录</source>
        <translation>Folder</translation>
    </message>
    <message>
        <source>选择目录</source>
        <translation>Choose a folder</translation>
    </message>
    <message>
        <source>文件类型</source>
        <translation>File types</translation>
    </message>
    <message>
        <source>手动编辑</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>生成列表</source>
        <translation>Make</translation>
    </message>
    <message>
        <source>忙碌指示</source>
        <translation>Busy</translation>
    </message>
</context>
<context>
    <name>sonette::fm_moveto</name>
    <message>
        <source>移动至...之后</source>
        <translation>Move after...</translation>
    </message>
    <message>
        <source>移动至</source>
        <translation>Move to</translation>
    </message>
    <message>
        <source>确认</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>放弃</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>sonette::fm_mu</name>
    <message>
        <source>Sonette 控制面板</source>
        <translation>Sonette Control Panel</translation>
    </message>
    <message>
        <source>控制面板</source>
        <translation>Control panel</translation>
    </message>
    <message>
        <source>显示主窗体</source>
        <translation>Main window</translation>
    </message>
    <message>
        <source>窗体模式</source>
        <translation>Window mode</translation>
    </message>
    <message>
        <source>播放/暂停</source>
        <translation>Play/pause</translation>
    </message>
    <message>
        <source>下一首</source>
        <translation>Next</translation>
    </message>
    <message>
        <source>上一首</source>
        <translation>Previous</translation>
    </message>
    <message>
        <source>播放列表</source>
        <translation>Playlist</translation>
    </message>
    <message>
        <source>展开/收起播放列表</source>
        <translation>Unfold/fold the playlist</translation>
    </message>
    <message>
        <source>单曲重复</source>
        <translation>Repeat</translation>
    </message>
    <message>
        <source>陷入时重复</source>
        <translation>Repeat while held</translation>
    </message>
    <message>
        <source>退出</source>
        <translation>Quit</translation>
    </message>
    <message>
        <source>关闭播放器</source>
        <translation>Quit the player</translation>
    </message>
    <message>
        <source>曲目列表</source>
        <translation>Track list</translation>
    </message>
    <message>
        <source>分隔线</source>
        <translation>Separator</translation>
    </message>
</context>
<context>
    <name>sonette::fm_player</name>
    <message>
        <source>下一首</source>
        <translation>Next</translation>
    </message>
    <message>
        <source>上一首</source>
        <translation>Previous</translation>
    </message>
    <message>
        <source>单曲重复(陷入时重复)</source>
        <translation>Single-track repeat (on while pressed)</translation>
    </message>
    <message>
        <source>移动窗体</source>
        <translation>Move the window</translation>
    </message>
    <message>
        <source>任务栏模式</source>
        <translation>Tray mode</translation>
    </message>
    <message>
        <source>关闭播放器</source>
        <translation>Quit the player</translation>
    </message>
    <message>
        <source>收起播放列表</source>
        <translation>Fold the playlist</translation>
    </message>
    <message>
        <source>展开播放列表</source>
        <translation>Unfold the playlist</translation>
    </message>
</context>
<context>
    <name>sonette::fm_playlist</name>
    <message>
        <source>Sonette 播放列表</source>
        <translation>Sonette Playlist</translation>
    </message>
    <message>
        <source>播放列表</source>
        <translation>Playlist</translation>
    </message>
</context>
<context>
    <name>sonette::fm_tip</name>
    <message>
        <source>提示</source>
        <translation>Tip</translation>
    </message>
    <message>
        <source>&lt;&lt;上一条</source>
        <translation>&lt;&lt; Prev</translation>
    </message>
    <message>
        <source>下一条&gt;&gt;</source>
        <translation>Next &gt;&gt;</translation>
    </message>
    <message>
        <source>提示位置</source>
        <translation>Tip position</translation>
    </message>
    <message>
        <source>以后不再自动显示</source>
        <translation>Do not show again</translation>
    </message>
</context>
</TS>
