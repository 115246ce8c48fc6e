#!/usr/bin/env python3
"""Redraws the cards, tables, table effects and win thumbnails under assets/art."""

import backs
import effects
import faces
import tables
import wins

if __name__ == "__main__":
    for family in (faces, backs, tables, effects, wins):
        family.draw()
