"""Turns the output of cadenzo-beats into the embedded beat record, from standard input to standard output."""

import sys
from pathlib import PurePath
from xml.etree import ElementTree

# The folder in the addresses of src/cadenzo/data/songs/BuiltInSongs.h.
URL_FOLDER = "/cadenzo/music/"

songs = ElementTree.parse(sys.stdin).getroot()
for song in songs:
    song.set("songName", URL_FOLDER + PurePath(song.get("songName")).name)
    # Built-in songs are always played with all their beats.
    del song.attrib["isIntense"]
    for beat in song:
        del beat.attrib["ir"]
print(ElementTree.tostring(songs, encoding="unicode"))
