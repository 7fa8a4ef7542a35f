// MAIN: the program's start-up, the endless deal loop and the way out.
#pragma once
#include "game/types.h"

// The whole program (the logic that plat_run runs): start-up, the main menu,
// a board per ready deal, and the end once the menu says so.
int MAIN(int argc, char** argv);

// Start-up up to the first main menu: options, start-up directory, switches,
// generator, window, colours, layout, title screen, deal parameters, files.
void MAIN_STARTUP();
// One board of the deal loop for the ready deal, from its auction to the save
// question (both tables of a teams board); the main menu comes after it.
void MAIN_BOARD();
// Deal number, dealer and vulnerability of the next board.
void MAIN_NEXTDEAL();
// The program's end: the start-up directory current again, the pointer
// released, the window closed. Also the way out of the window's close button.
void MAIN_END();
