// The answer analyses of the SQL Server 2000 paper sets 6 to 10.

#include "SqlAnswerSets.h"

using namespace Qt::StringLiterals;

namespace sqlanswer {

QList<Paragraph> answerSet6() { return {}; }
QList<Paragraph> answerSet7() { return {}; }
QList<Paragraph> answerSet8() { return {}; }
QList<Paragraph> answerSet9() { return {}; }
QList<Paragraph> answerSet10() { return {}; }

} // namespace sqlanswer
