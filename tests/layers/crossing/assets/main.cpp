// A picture program that uses Qt Widgets.
#include <QWidget>
