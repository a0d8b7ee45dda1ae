// The answer analyses of the SQL Server 2000 paper sets 11 to 15.

#include "SqlAnswerSets.h"

using namespace Qt::StringLiterals;

namespace sqlanswer {

QList<Paragraph> answerSet11() { return {}; }
QList<Paragraph> answerSet12() { return {}; }
QList<Paragraph> answerSet13() { return {}; }
QList<Paragraph> answerSet14() { return {}; }
QList<Paragraph> answerSet15() { return {}; }

} // namespace sqlanswer
