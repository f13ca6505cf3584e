"""Builds the package velmora with the project's CMake build: the library,
the tools' pieces and the two extension modules, into the wheel or the
installation. The wheel carries libvelmora.so.1 beside the modules
(RPATH $ORIGIN); Debian's python3-velmora takes it from libvelmora1 instead.

    pip install --no-build-isolation --no-index ./python
    python3 -m build --no-isolation python      # an sdist, and a wheel built from it
"""

import os
import re
import shutil
import subprocess
import sys
from pathlib import Path

from setuptools import Extension, setup
from setuptools.command.build_ext import build_ext
from setuptools.command.sdist import sdist

HERE = Path(__file__).resolve().parent
# The project's tree: the source tree this folder is in, or the copy an
# sdist carries (project/), from which a wheel is then built.
ROOT = HERE / "project" if (HERE / "project" / "CMakeLists.txt").exists() else HERE.parent
# What the CMake build of the library, the tools' pieces and the modules reads.
PROJECT = ["CMakeLists.txt", "velmora.pc.in", "LICENSE", "README.md", "cmake", "docs", "include", "src", "tools",
           "python/CMakeLists.txt", "python/src", "python/velmora"]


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


class Sdist(sdist):
    """An sdist that carries the project's tree, so that a wheel builds from it."""

    def make_release_tree(self, base_dir: str, files: list) -> None:
        super().make_release_tree(base_dir, files)
        for name in PROJECT:
            source, target = ROOT / name, Path(base_dir) / "project" / name
            target.parent.mkdir(parents=True, exist_ok=True)
            if source.is_dir():
                shutil.copytree(source, target, ignore=shutil.ignore_patterns("__pycache__", "*.so"))
            else:
                shutil.copy2(source, target)


setup(
    version=version(),
    packages=["velmora"],
    package_data={"velmora": ["*.pyi", "py.typed"]},
    ext_modules=[Extension("velmora._velmora", sources=[])],
    cmdclass={"build_ext": CMakeBuild, "sdist": Sdist},
    zip_safe=False,
)
