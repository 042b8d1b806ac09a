#!/usr/bin/env bash
# The include rule of the game's folders: each folder stands on a floor and includes its own
# headers and those of the folders on lower floors, never one above it. Outside state/, where the
# table of battle-mode rules lives, no code compares the battle mode's number. Prints every breach
# as file:line and exits 1 when there is one.
#
# Usage: scripts/check-layers.sh [SRC_DIR]   (default: the src/ beside this script)
set -euo pipefail

src_dir="${1:-$(cd "$(dirname "$0")/.." && pwd)/src}"
src_dir="$(cd "$src_dir" && pwd)"
src_name="$(basename "$src_dir")"

# The floors, lowest first (design/game.md).
floors=(platform state services combat projectiles player ai maps battle menu content app)
game_folders="${floors[*]}"

floor_of() {
  local i
  for i in "${!floors[@]}"; do
    [[ "${floors[$i]}" == "$1" ]] && { echo "$i"; return 0; }
  done
  return 1
}

# What a folder may include besides itself: every folder on a lower floor.
allowed_for() {
  local own
  own="$(floor_of "$1")" || return 1
  echo "${floors[*]:0:own}"
}

is_game_folder() { [[ " $game_folders " == *" $1 "* ]]; }

# Sets `target` to the folder an include names, or to nothing for a header outside the game
# (standard library, third-party libraries).
find_target() {
  local file_dir="$1" path="$2" quoted="$3" resolved
  target=""
  if [[ "$path" == */* ]] && is_game_folder "${path%%/*}"; then
    target="${path%%/*}"
    return
  fi
  # A quoted include relative to the including file counts as the folder it lands in.
  if [[ "$quoted" == yes && -e "$file_dir/$path" ]]; then
    resolved="$(realpath -m "$file_dir/$path")"
    if [[ "$resolved" == "$src_dir"/* ]]; then
      resolved="${resolved#"$src_dir"/}"
      target="${resolved%%/*}"
    fi
  fi
}

# A comparison or a switch on the mode's number, as opposed to reading it through the table.
mode_number_re='modePlayer[[:space:]]*(==|!=|<=|>=|<|>)|(==|!=)[[:space:]]*(GeneralScript::)?modePlayer|switch[[:space:]]*\([[:space:]]*(GeneralScript::)?modePlayer'
include_re='^[[:space:]]*#[[:space:]]*include[[:space:]]*(["<])([^">]+)[">]'
breaches=0
files=0
while IFS= read -r -d '' file; do
  rel="${file#"$src_dir"/}"
  folder="${rel%%/*}"
  [[ "$rel" == */* ]] || continue
  files=$((files + 1))
  if ! allowed="$(allowed_for "$folder")"; then
    echo "$src_name/$rel: folder $folder/ is not in the include table"
    breaches=$((breaches + 1))
    continue
  fi
  line_no=0
  while IFS= read -r line || [[ -n "$line" ]]; do
    line_no=$((line_no + 1))
    if [[ "$folder" != state && "$line" =~ $mode_number_re ]]; then
      echo "$src_name/$rel:$line_no: the battle mode is tested by its number; read state/BattleModeRules.h or GeneralScript::isMode"
      breaches=$((breaches + 1))
    fi
    [[ "$line" =~ $include_re ]] || continue
    quoted=no
    [[ "${BASH_REMATCH[1]}" == '"' ]] && quoted=yes
    path="${BASH_REMATCH[2]}"
    find_target "${file%/*}" "$path" "$quoted"
    [[ -z "$target" || "$target" == "$folder" ]] && continue
    [[ " $allowed " == *" $target "* ]] && continue
    echo "$src_name/$rel:$line_no: $folder/ may not include \"$path\" (it may include: ${allowed:-third-party libraries only})"
    breaches=$((breaches + 1))
  done <"$file"
done < <(find "$src_dir" -type f \( -name '*.h' -o -name '*.hpp' -o -name '*.cpp' -o -name '*.inl' \) -print0 | sort -z)

if ((breaches > 0)); then
  echo "include rule: $breaches breach(es) in $files files"
  exit 1
fi
echo "include rule: $files files, no breach"
