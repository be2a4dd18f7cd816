#!/usr/bin/env python3
"""The house order of the source folders, checked.

A file may include the headers of its own folder, and of a folder lower in ORDER only
through that folder's public headers (PUBLIC). Including a header of a higher folder, or
another folder's own header, is a fault. Tests, benchmarks and fuzz targets may include
anything.

    scripts/check-folders.py            # prints every fault; exit 1 when there is one
    scripts/check-folders.py --summary  # the faults counted by folder and by pair
    scripts/check-folders.py --used F   # the headers of folder F other folders include
    scripts/check-folders.py --root DIR # checks the tree under DIR instead of this one
"""
import os
import re
import sys
from collections import Counter, defaultdict

# Lowest first: a folder may use the folders before it and none after it.
ORDER = [
    "platform",     # the window system, drawing, files and processes of the machine
    "core",         # memory, model tables, records and their geometry
    "model",        # the model database: object tables and the operations on them
    "shell",        # the application shell's services: dialog items, notices, port, fonts
    "view",         # view transforms, drawing primitives, rendering, display settings
    "interaction",  # edit modes, palette, tool-window routing, picking and selection
    "files",        # the model file and the typed text files
    "geometry",     # curve and surface modelling, grid and snapping
    "mesh",         # mesh commands and generators
    "attributes",   # properties, conditions, loads, stages and project set-up
    "solver",       # equations, elements, materials and the analysis drivers
    "post",         # result displays and post-processing views
    "exchange",     # reports, import and export, outside and companion solvers
    "education",    # the educational windows
    "greenhouse",   # the greenhouse edition
    "app",          # start-up, menu dispatch, window procedures and main()
]

# The headers of each folder that other folders may include (names inside the folder). A
# folder not listed here offers none. platform/ offers every header but its *_internal.h.
PUBLIC = {
    "core": [
        "records.h", "tables.h", "memory.h", "objects.h", "vector_math.h", "defaults.h",
        "services.h", "edit_modes.h", "view_codes.h",
    ],
    "model": [
        "sets.h", "curves.h", "mesh_objects.h", "regions.h", "analysis_settings.h",
        "result_state.h", "destroyed_elements.h", "diagram_display_options.h",
    ],
    "shell": [
        "shell.h", "drawing_port.h", "windows.h", "menus.h", "file_services.h", "dialog_procedures.h",
    ],
    "view": [
        "view_redraw.h", "projection.h", "view_state.h", "drawing_primitives.h", "gl_picture.h",
        "view_menu.h", "hide_objects.h", "update_history.h", "clip_box.h", "number_labels.h", "trackball.h", "zoom_dial.h", "units.h",
    ],
    "interaction": [
        "edit_mode.h", "selection_state.h", "curve_chains.h", "object_info.h", "hover_info.h", "object_numbers.h", "object_list_view.h", "coordinate_input_box.h", "primitive_selection.h", "surface_selection_aid.h",
    ],
    "files": [
        "model_file.h", "result_file.h", "file_kinds.h", "buffered_stream.h", "work_file.h", "object_list_files.h",
    ],
    "geometry": [
        "grid.h", "drawing_modes.h", "curve_commands.h", "info_panel_services.h",
    ],
    "mesh": [
        "mesh_menu.h", "mesh_carving.h", "remesh_settings.h", "region_meshing.h",
        "mesh_command_state.h", "mesh_transform_modes.h",
    ],
    "attributes": [
        "project_setup.h", "analysis_state.h", "property_assignment.h", "attribute_panels.h",
        "interface_volumes.h",
    ],
    "solver": [
        "result_invalidation.h", "memory_log.h", "material_usage_flags.h",
    ],
    "post": [
        "result_views.h", "input_panels.h", "member_diagrams.h", "diagram_info.h", "data_info.h",
    ],
    "exchange": [
    ],
    "education": [
    ],
    "greenhouse": [
        "virtual_trackball_option.h", "greenhouse_display.h",
    ],
    "app": [
    ],
}

INCLUDE = re.compile(r'^\s*#\s*include\s+"([A-Za-z_]+)/([^"]+)"')
RANK = {folder: i for i, folder in enumerate(ORDER)}


def is_public(folder, header):
    if folder == "platform":
        return not header.endswith("_internal.h")
    return header in PUBLIC.get(folder, ())


def faults(root):
    """Yields (file, line number, included folder, included header, what is wrong)."""
    for folder in ORDER:
        base = os.path.join(root, folder)
        for dirpath, _, names in os.walk(base):
            for name in sorted(names):
                if not name.endswith((".cpp", ".h")):
                    continue
                path = os.path.join(dirpath, name)
                with open(path, errors="replace") as source:
                    for number, line in enumerate(source, 1):
                        match = INCLUDE.match(line)
                        if not match or match.group(1) not in RANK:
                            continue
                        target, header = match.group(1), match.group(2)
                        if target == folder:
                            continue
                        if RANK[target] > RANK[folder]:
                            yield path, number, target, header, "higher folder"
                        elif not is_public(target, header):
                            yield path, number, target, header, "not public"


def used_headers(root, wanted):
    counts = Counter()
    for folder in ORDER:
        if folder == wanted:
            continue
        for dirpath, _, names in os.walk(os.path.join(root, folder)):
            for name in names:
                if name.endswith((".cpp", ".h")):
                    with open(os.path.join(dirpath, name), errors="replace") as source:
                        for line in source:
                            match = INCLUDE.match(line)
                            if match and match.group(1) == wanted:
                                counts[match.group(2)] += 1
    for header, count in counts.most_common():
        mark = "public" if is_public(wanted, header) else "own"
        print(f"{count:5d}  {wanted}/{header}  ({mark})")


def main(argv):
    root = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")
    if len(argv) > 2 and argv[1] == "--root":
        root, argv = argv[2], argv[:1] + argv[3:]
    if len(argv) > 2 and argv[1] == "--used":
        used_headers(root, argv[2])
        return 0
    found = list(faults(root))
    if len(argv) > 1 and argv[1] == "--summary":
        by_folder, by_pair = Counter(), Counter()
        for path, _, target, _, what in found:
            folder = os.path.relpath(path, root).split(os.sep)[0]
            by_folder[(folder, what)] += 1
            by_pair[(folder, target, what)] += 1
        for (folder, what), count in sorted(by_folder.items()):
            print(f"{count:5d}  {folder}: {what}")
        print()
        for (folder, target, what), count in by_pair.most_common():
            print(f"{count:5d}  {folder} -> {target} ({what})")
    else:
        for path, number, target, header, what in found:
            print(f"{os.path.relpath(path, root)}:{number}: includes {target}/{header} ({what})")
    if found:
        print(f"check-folders: {len(found)} includes break the folder order", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
