#!/usr/bin/env bash
# The Python package installed as its users install it, offline, with
# Debian's build tools: `pip install` of the source tree into a virtual
# environment made with --system-site-packages, and an sdist and a wheel
# built from it by `python3 -m build --no-isolation`, the wheel installed
# into a second one; in each,
# `import velmora` from outside the tree, and the package's tests on the
# wheel's installation.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/setup.sh python3-dev pybind11-dev python3-numpy python3-pandas python3-dask python3-distributed \
  python3-pytest python3-hypothesis python3-matplotlib python3-build python3-venv
python=/usr/bin/python3  # Debian's, whatever else is first on PATH
fail() { echo "python.sh: $*" >&2; exit 1; }
scratch=build/python-install
rm -rf "$scratch" python/dist
mkdir -p "$scratch"

"$python" -m venv --system-site-packages "$scratch/pip"
"$scratch/pip/bin/pip" install --quiet --no-build-isolation --no-index ./python || fail "pip install ./python failed"

"$python" -m build --no-isolation --outdir "$scratch/dist" python >"$scratch/build.log" 2>&1 ||
  { cat "$scratch/build.log"; fail "python3 -m build --no-isolation failed"; }
wheel=$(ls "$scratch"/dist/velmora-*.whl)
"$python" -m venv --system-site-packages "$scratch/wheel"
"$scratch/wheel/bin/pip" install --quiet --no-index "$wheel" || fail "the wheel does not install"

for env in pip wheel; do
  where=$(cd "$scratch" && "$env/bin/python" -c 'import velmora, sys; velmora.deserialize(velmora.serialize(velmora.header(0x1003, 0))); print(velmora.__file__)')
  case $where in
    "$PWD/$scratch/$env/"*) ;;
    *) fail "$env: import velmora found $where, not the environment's" ;;
  esac
done
# The wheel carries the library its modules load.
listing=$(unzip -l "$wheel")  # whole, so that grep -q ending early cannot fail the pipe
grep -q 'velmora/libvelmora.so.1$' <<<"$listing" || fail "the wheel holds no libvelmora.so.1"
(cd "$scratch" && wheel/bin/python -m pytest -q -p no:cacheprovider "$OLDPWD/python/tests") ||
  fail "the tests fail on the wheel's installation"
echo "python.sh: pip install, the wheel and its tests in virtual environments: ok"
