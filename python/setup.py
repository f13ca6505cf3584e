"""Builds the package velmora with the project's CMake build: the library,
the tools' pieces and the two extension modules, into the wheel or the
installation. The wheel carries libvelmora.so.1 beside the modules
(RPATH $ORIGIN); Debian's python3-velmora takes it from libvelmora1 instead.

    pip install --no-build-isolation --no-index ./python
    python3 -m build --no-isolation --wheel python
"""

import os
import re
import shutil
import subprocess
import sys
from pathlib import Path

from setuptools import Extension, setup
from setuptools.command.build_ext import build_ext

HERE = Path(__file__).resolve().parent
ROOT = HERE.parent


def version() -> str:
    text = (ROOT / "CMakeLists.txt").read_text()
    return re.search(r"project\(velmora VERSION ([0-9.]+)", text).group(1)


class CMakeBuild(build_ext):
    def build_extension(self, ext: Extension) -> None:
        build = Path(self.build_temp).resolve() / "cmake"
        jobs = os.environ.get("CMAKE_BUILD_PARALLEL_LEVEL", "4")
        # Built with their installed RPATH ($ORIGIN): the modules find the
        # library copied beside them.
        subprocess.run(["cmake", "-S", str(ROOT), "-B", str(build), "-G", "Ninja", "-DCMAKE_BUILD_TYPE=Release",
                        "-DVELMORA_BUILD_PYTHON=ON", f"-DPython3_EXECUTABLE={sys.executable}",
                        "-DVELMORA_PYTHON_RPATH=$ORIGIN", "-DCMAKE_BUILD_WITH_INSTALL_RPATH=ON"], check=True)
        subprocess.run(["cmake", "--build", str(build), "--target", "velmora_python", "-j", jobs], check=True)
        out = Path(self.get_ext_fullpath(ext.name)).parent
        out.mkdir(parents=True, exist_ok=True)
        for module in (build / "python" / "velmora").glob("_*.so"):
            shutil.copy2(module, out / module.name)
        shutil.copy2((build / "libvelmora.so.1").resolve(), out / "libvelmora.so.1")


setup(
    version=version(),
    packages=["velmora"],
    package_data={"velmora": ["*.pyi", "py.typed"]},
    ext_modules=[Extension("velmora._velmora", sources=[])],
    cmdclass={"build_ext": CMakeBuild},
    zip_safe=False,
)
