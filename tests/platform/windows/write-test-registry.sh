#!/bin/sh
# Writes the registry values that the Windows registry tests read, with
# Wine's own reg tool; the arguments are the command that runs Wine. The
# first start makes the Wine prefix, so this runs before any other test.
set -e
key='HKLM\SOFTWARE\Tarnivo\Test'
"$@" reg add "$key" /v Text /t REG_SZ /d 'C:\Tools\msinfo32.exe' /f
"$@" reg add "$key" /v Number /t REG_DWORD /d 258 /f
"$@" reg add "$key" /v Expandable /t REG_EXPAND_SZ /d '%SystemRoot%\system32' /f
"$@" reg add "$key" /v Long /t REG_SZ /d "$(printf '%01100d' 0)" /f
# Where the system information tool lies: Wine brings an msinfo32.exe.
"$@" reg add 'HKLM\SOFTWARE\Microsoft\Shared Tools Location' /v MSINFO /t REG_SZ /d 'C:\windows\system32' /f
# A file type whose registered program copies the opened file beside it,
# so that a test sees what the shell opened.
"$@" reg add 'HKCR\.tarnivotest' /ve /d Tarnivo.Test /f
"$@" reg add 'HKCR\Tarnivo.Test\shell\open\command' /ve /d 'C:\windows\system32\cmd.exe /c copy "%1" "%1.opened"' /f
# The desktop of a user whose name no 8-bit code page holds
# (tests/support/windows/RedirectedDesktop.h). The shell gives a known
# folder only when it exists, so it is made in the prefix the command names.
prefix="${WINEPREFIX:-}"
for word in "$@"; do
  case "$word" in
    WINEPREFIX=*) prefix="${word#WINEPREFIX=}" ;;
  esac
done
if [ -n "$prefix" ]; then
  mkdir -p "$prefix/drive_c/users/Ωμέγα Ölçü/Desktop"
fi
"$@" reg add 'HKCU\Software\Microsoft\Windows\CurrentVersion\Explorer\User Shell Folders' \
  /v Desktop /t REG_EXPAND_SZ /d 'C:\users\Ωμέγα Ölçü\Desktop' /f
