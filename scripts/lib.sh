# Shared by scripts/run and scripts/test: install what is missing, configure and build.
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"

ensure_packages() {
  local missing=()
  while read -r pkg; do
    [[ -z "$pkg" || "$pkg" == \#* ]] && continue
    dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed" || missing+=("$pkg")
  done < "$ROOT/scripts/debian-packages.txt"
  [[ ${#missing[@]} -eq 0 ]] && return 0
  echo "installing: ${missing[*]}" >&2
  local sudo=()
  [[ $(id -u) -ne 0 ]] && sudo=(sudo)
  "${sudo[@]}" apt-get update -qq >&2
  DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq "${missing[@]}" >&2
}

# Every C++ source follows the root .clang-format; the list of those that do not fails the run.
check_format() {
  local bad
  bad=$(cd "$ROOT" && git ls-files -z '*.cpp' '*.h' | xargs -0 -P "$(nproc)" -n 50 clang-format --dry-run --Werror 2>&1 |
    sed -n 's/^\([^:]*\):[0-9]*:[0-9]*: error: code should be clang-formatted.*/\1/p' | sort -u || true)
  if [[ -n "$bad" ]]; then
    echo "not formatted (run clang-format -i on them):" >&2
    echo "$bad" >&2
    return 1
  fi
}

# build DIR [cmake args...]; its output goes to stderr, so stdout carries only what the caller runs.
build() {
  local dir="$1"; shift
  cmake -S "$ROOT" -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" >/dev/null
  cmake --build "$dir" -j "${TINDELS_JOBS:-$(nproc)}" >&2
}

# check_tests DIR: fails unless ctest lists at least one test of every test program built in DIR
# (so never fewer tests than programs, and never none), naming the programs it lists nothing of.
check_tests() {
  local dir listing total prog
  dir=$(cd "$1" && pwd) || return 1
  local programs=() silent=()
  listing=$(ctest --test-dir "$dir" --show-only=json-v1) || return 1
  total=$(ctest --test-dir "$dir" -N | sed -n 's/^Total Tests: \([0-9]*\)$/\1/p')
  while IFS= read -r prog; do
    programs+=("$prog")
    grep -qF "\"$prog\"" <<<"$listing" || silent+=("$(basename "$prog")")
  done < <(find "$dir/tests" -maxdepth 1 -type f -name 'test_*' -perm -u+x 2>/dev/null | sort)
  if [[ ${total:-0} -eq 0 || ${total:-0} -lt ${#programs[@]} ]]; then
    echo "$dir: ctest lists ${total:-0} tests for ${#programs[@]} test programs (configured with -DTINDELS_TESTS=ON?)" >&2
    return 1
  fi
  if [[ ${#silent[@]} -gt 0 ]]; then
    echo "$dir: ctest lists no test of: ${silent[*]}" >&2
    return 1
  fi
}
