#pragma once

class Classroom;
class QMenu;

// The window's context menu made from the key table: each item with its key,
// enabled, checked and locked as the classroom has it now; what an item
// does goes through the classroom as its key does.
void fillContextMenu(QMenu &menu, Classroom &classroom);
