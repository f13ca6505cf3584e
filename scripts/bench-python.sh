#!/usr/bin/env bash
# The Python package's benchmark (bench/python_bench.py) on a Release build:
# deserialize against the C call and against json.loads with an array built
# by hand, read_capture against `velmora decode --format json`, and the Dask
# reader on two local worker processes against one process. Prints the
# figures; the README's table shows a run of it.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/setup.sh python3-dev pybind11-dev python3-numpy python3-pandas python3-dask python3-distributed
build=build/bench-python
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DVELMORA_BUILD_PYTHON=ON \
  -DPython3_EXECUTABLE=/usr/bin/python3 >/dev/null
cmake --build "$build" --target velmora_python velmora_cli
mkdir -p "$build/scratch"
PYTHONPATH="$PWD/$build/python" VELMORA_BENCH_SCRATCH="$PWD/$build/scratch" \
  /usr/bin/python3 bench/python_bench.py --program "$build/bin/velmora" "$@"
