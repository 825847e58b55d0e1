#!/usr/bin/env bash
# Exits 0 when Wine's i386 side runs under qemu's user-mode emulation here
# (the kernel cannot run i386 programs), 1 when it runs natively.
for entry in /proc/sys/fs/binfmt_misc/qemu-i386*; do
  [ -e "$entry" ] && grep -qx enabled "$entry" && exit 0
done
exit 1
