#!/bin/sh
# Runs COMMAND with FOLDER on a file system of its own that has room for SIZE only: a tmpfs
# mounted in a mount namespace of the command's own (in a user namespace, so no root is
# needed). Writes there meet a real full disk: the kernel takes what fits and refuses the rest
# with "no space left on device". The command finds the folder in KINU_SMALL_DISK.
#   on_small_disk.sh SIZE FOLDER COMMAND [ARGUMENTS...]
set -eu
size=$1
folder=$2
shift 2
mkdir -p "$folder"
exec unshare --user --map-root-user --mount -- sh -c '
  mount -t tmpfs -o "size=$1" kinu-small-disk "$2"
  export KINU_SMALL_DISK="$2"
  shift 2
  exec "$@"' sh "$size" "$folder" "$@"
