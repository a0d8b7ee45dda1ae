# The newcomer's door: `make run` starts the trainer, `make test` runs every test.
# Both install what is missing from Debian first (as root), configure and build.
# `make install` (as root) puts the program, its menu entry and its icon under PREFIX;
# DESTDIR stages them elsewhere. What it installs is an optimised build of its own (build/release),
# stripped as a packaged program is; the development build of `make run` and `make test` stays as it is.

BUILD ?= build/dev
BUILD_TYPE ?= Debug
CMAKE_FLAGS ?=
JOBS ?= $(shell nproc)
PREFIX ?= /usr/local
DESTDIR ?=
RELEASE_BUILD ?= build/release
RELEASE_FLAGS ?=

PACKAGES := cmake ninja-build make g++ qt6-base-dev qt6-base-dev-tools libgl-dev fonts-wqy-zenhei xdg-utils \
            desktop-file-utils libxcb1-dev xvfb xauth dbus-daemon at-spi2-core

.PHONY: all deps configure build run test install clean

all: build

deps:
	@missing=""; \
	for p in $(PACKAGES); do \
	  dpkg-query -W -f='$${Status}\n' $$p 2>/dev/null | grep -q '^install ok installed$$' || missing="$$missing $$p"; \
	done; \
	if [ -n "$$missing" ]; then \
	  if [ "$$(id -u)" = 0 ]; then \
	    echo "Installing:$$missing"; \
	    apt-get update -qq && DEBIAN_FRONTEND=noninteractive apt-get install -y -qq $$missing; \
	  else \
	    echo "These Debian packages are missing:$$missing"; \
	    echo "Install them (sudo apt-get install$$missing) or run make as root."; \
	    exit 1; \
	  fi; \
	fi

configure: deps
	cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=$(BUILD_TYPE) $(CMAKE_FLAGS)

build: configure
	cmake --build $(BUILD) -j $(JOBS)

run: build
	./$(BUILD)/src/pellorin

test: build
	cd $(BUILD) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)

install: deps
	cmake -S . -B $(RELEASE_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Release $(RELEASE_FLAGS)
	cmake --build $(RELEASE_BUILD) -j $(JOBS) --target pellorin
	DESTDIR="$(DESTDIR)" cmake --install $(RELEASE_BUILD) --prefix "$(PREFIX)" --strip

clean:
	rm -rf build
