#!/usr/bin/env bash
# Builds the plug-in (Release), installs it into ~/.clap and renders a short test signal through
# it with our host tool. Prints where the rendered WAV file is.
set -euo pipefail
cd "$(dirname "$0")/.."

build=build
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release
cmake --build "$build" -j "$(nproc)" --target qv_clap qvhost

plugin="$build/Quorle Vorl.clap"
mkdir -p "$HOME/.clap"
install -m 0755 "$plugin" "$HOME/.clap/Quorle Vorl.clap"
echo "Installed: $HOME/.clap/Quorle Vorl.clap"

out_dir="$build/demo"
mkdir -p "$out_dir"
out="$(cd "$out_dir" && pwd)/quorle-vorl-demo.wav"

# Two seconds of a mono impulse at 120 BPM with the transport playing, plus two seconds of tail.
"$build/qvhost" list "$HOME/.clap/Quorle Vorl.clap" | sed -n "1,14p"
"$build/qvhost" render "$HOME/.clap/Quorle Vorl.clap" --out "$out" \
    --signal impulse --channels 1 --seconds 2 --tail 2 --rate 48000 --tempo 120 --transport playing
echo "Demo output: $out"
