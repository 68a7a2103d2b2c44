/*
 * Sets the tb_cnl_seq row for tb_cnl_dip to the highest all-digit id found there, or 0 if there is
 * none, so the tb_cnl_dip rows must be inserted first.
 */
#include "voved/demo_aree.h"

#include "platform/db/connessione.h"
#include "platform/text/value.h"

#include <algorithm>

namespace voved::demo {

void generaContatorePersonale(Contesto& c) {
  long long massimo = 0;
  platform::db::Recordset rs = c.connessione.query(QStringLiteral("SELECT fs_dip_id FROM tb_cnl_dip"));
  for (; !rs.eof(); rs.moveNext()) {
    const QString id = platform::text::valueToText(rs.value(0));
    // Eighteen digits always fit in a long long, so toLongLong cannot overflow; ids with other
    // characters are skipped.
    bool cifre = !id.isEmpty() && id.size() <= 18;
    for (QChar ch : id) cifre = cifre && ch >= QLatin1Char('0') && ch <= QLatin1Char('9');
    if (cifre) massimo = std::max(massimo, id.toLongLong());
  }
  rs.close();
  c.inserisci("tb_cnl_seq", {{"fs_seq_id", "tb_cnl_dip"}, {"fs_seq_next", QString::number(massimo)}});
}

}  // namespace voved::demo
