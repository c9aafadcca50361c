#!/usr/bin/python3
"""Makes the game's asset folder from the sources beside this file (see README.md)."""

import argparse
import os
import sys
from pathlib import Path

sys.dont_write_bytecode = True

from pipeline import AssetError, sources


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("out", type=Path, help="the asset folder to make or bring up to date")
    parser.add_argument("--source", type=Path, default=Path(__file__).resolve().parent,
                        help="the folder of sources (default: this one)")
    parser.add_argument("--contact", nargs="+", metavar=("SHEET.png", "GLOB"),
                        help="also lay the pictures whose paths match out on one sheet")
    args = parser.parse_args()

    kit_names = sources.kit_names(args.source)
    fingerprint = sources.fingerprint(args.source, kit_names)
    try:
        if not sources.is_current(args.out, fingerprint):
            from pipeline import folder, plan
            cache = os.environ.get("MARROWIND_ASSET_CACHE")
            folder.update(args.out, plan.make(args.source, kit_names), fingerprint, Path(cache) if cache else None)
    except AssetError as error:
        sys.exit(f"assets: error: {error}")

    if args.contact:
        from studio import contact
        contact.write(args.out, Path(args.contact[0]), args.contact[1:] or ["*"])


if __name__ == "__main__":
    main()
