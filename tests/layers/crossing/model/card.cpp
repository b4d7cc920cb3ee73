// A model that uses Qt.
#include <QString>
