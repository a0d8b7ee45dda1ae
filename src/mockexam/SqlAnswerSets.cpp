#include "SqlAnswerSets.h"

using namespace Qt::StringLiterals;

namespace sqlanswer {

QList<Paragraph> sqlServerAnalysis(const QString& paperSet) {
    using Fill = QList<Paragraph> (*)();
    static constexpr Fill sets[] = {answerSet1,  answerSet2,  answerSet3,  answerSet4,  answerSet5,
                                    answerSet6,  answerSet7,  answerSet8,  answerSet9,  answerSet10,
                                    answerSet11, answerSet12, answerSet13, answerSet14, answerSet15};
    // The names are compared in order, whole and exactly: "第10套" is set 10, never set 1.
    for (int i = 0; i < 15; ++i)
        if (paperSet == u"第%1套"_s.arg(i + 1))
            return sets[i]();
    return {};
}

} // namespace sqlanswer
