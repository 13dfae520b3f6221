# Shared by scripts/run and scripts/test: the repository root, the build folder, and an
# up-to-date build of the given targets (installing missing packages first).
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build_dir=${LADVENTA_BUILD_DIR:-$root/build}

build() {
    "$root/scripts/install-deps" # quick when nothing is missing
    local generator=()
    [ -f "$build_dir/CMakeCache.txt" ] || generator=(-G Ninja) # keep the generator of a build made before
    cmake -S "$root" -B "$build_dir" "${generator[@]}" "${cmake_args[@]}" >/dev/null
    cmake --build "$build_dir" --parallel "$@"
}
