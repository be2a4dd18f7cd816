// The document commands of the model file (New, Open from the File menu and from the
// command line, Save, Save As) and the two brackets of every solve, all going through the
// work file beside the target so that a failed save never harms the previous file.
// Installed into the document routine slots; called by the program entry and the solve
// drivers.
#pragma once

#include <cstdint>

#include "shell/file_services.h"

extern char gModelFolder[261];        // folder current after the last open or Save As
extern FileSpec gSolveFileSpec;       // the model file being solved
extern uint8_t gSavedDocumentModified; // gDocumentModified as it was when a save or solve cleared it
extern int16_t gSavedResultState;     // gResultState as it was when a save cleared it
extern uint8_t gKeepFrameSolution;    // the last solution is kept in memory: the solve is not committed

// Opens the model named by the command line (a path of at least 7 characters, optionally
// in double quotes, extension "vnx" in any case). False when the text names no model file;
// a file that cannot be read ends the program.
bool openModelFromCommandLine(const char* text);

// Reads the model file of `spec` as the document: the file is checked before the current
// document closes, the document takes the record over and its titles and settings are
// renewed. False when the file was refused or could not be read (the caller keeps `spec`).
bool openModelFileOfSpec(const FileSpec& spec);

// File > Open: the save question, the Open dialog and the read.
bool openModelCommand();
// The Open dialog and the read without the save question; true when a model was read.
bool openModelViaDialog();

// File > New: the save question, the project set-up of the module, then an empty model.
bool newModelCommand();

// File > Save: Save As for an untitled model, else the save in place; true when saved.
bool saveModelCommand();
// Saves the named model into its own file through the work file; true when saved.
bool saveModelInPlace();
// File > Save As; false when cancelled or the model could not be written.
bool saveModelAs();

// "This model has been transmuted!  The file cannot be saved."
void reportClippedModelSave();

// Before a solve: names the file (asking for one for an untitled model) and writes the
// model into the work file, to which the solver appends its results. False: no solve.
bool saveModelBeforeSolve();
// After a solve: with results the work file replaces the solved file; without, the model
// file is untouched and the modified flag comes back. The work file is removed.
void commitSolvedModelFile();

// With true keeps copies of the section directory and gResultDataEnd; with false puts
// them back (around the writes of a stage range export).
void stashSectionDirectory(bool save);

// Installs the commands into the document routine slots of the File menu, with the
// project set-up that New runs, and loads the recent file list into File > Open Recent.
// Called once at start-up.
void installModelFileCommands();
