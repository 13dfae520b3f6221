# Shared by scripts/run and scripts/test: the repository root, the build folder, and an
# up-to-date build of the given targets (installing missing packages first).
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build_dir=${LADVENTA_BUILD_DIR:-$root/build}

build() {
    "$root/scripts/install-deps" # quick when nothing is missing
    cmake -S "$root" -B "$build_dir" -G Ninja "${cmake_args[@]}" >/dev/null
    cmake --build "$build_dir" --parallel "$@"
}
