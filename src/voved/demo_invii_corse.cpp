// The cases of a whole monthly-returns run in the month before the demo's day, under two pay
// structures of their own: an employee paid under both structures in the month, one paid by two
// institutes under the same structure, and a row of each service kind (ordinary pay with INPS days
// and weeks, pay by INPS hours, accessory pay without days, weeks or hours under the accessory
// liquidation code, an outside collaborator with the collaborators' withholding). From a stream of
// its own.

#include "voved/demo.h"
#include "voved/demo_aree.h"

#include "platform/db/connessione.h"

#include <QDate>

#include <cmath>

namespace voved::demo {

namespace {

struct Mese_Corsa {
  QString anno;
  QString mese;
};

// One payroll row with its INPS days, weeks and hours, and its withholdings (code, rates of the
// employee and of the employer); `liquidazione` the liquidation code of its INPS withholding.
void rigaPagata(Contesto& c, Casuale& x, const Dipendente& d, const QDate& mese, const Mese_Corsa& m,
                const QString& istituto, const QString& struttura, int giorni, int settimane, double ore,
                const QList<std::pair<const char*, std::pair<double, double>>>& ritenute,
                const QString& liquidazione) {
  const double lordo = centesimi(400.0 + x.intero(0, 120000) / 100.0);
  riepilogoMensile(c, x, d, mese.year(), mese.month(), istituto, struttura, lordo);
  c.connessione.execute(
      QStringLiteral("UPDATE tb_sti_rst_mas SET fi_rst_g_inps = ?, fi_rst_s_inps = ?, fdc_rst_ore_inps = ? "
                     "WHERE fs_rst_dip_id = ? AND fs_rst_anno = ? AND fs_rst_mese = ? AND fs_rst_istl_id = ? "
                     "AND fs_rst_strl_id = ?"),
      {giorni, settimane, ore, d.id, m.anno, m.mese, istituto, struttura});
  const Riga_Paga r{d.id, m.anno, m.mese, istituto, struttura};
  for (const auto& [ritenuta, aliquote] : ritenute)
    ritenutaRiepilogo(c, r, QString::fromLatin1(ritenuta), lordo, aliquote.first, aliquote.second,
                      centesimi(lordo * aliquote.first / 100.0), centesimi(lordo * aliquote.second / 100.0));
  liquidazioneInps(c, r, liquidazione);
}

}  // namespace

void generaCorseDm10(Contesto& c) {
  if (!c.opzioni.denunceMensili || !c.opzioni.corseDm10) return;
  Casuale x = c.flusso(432);
  const QDate mese = meseDenunce(c.opzioni);
  const Mese_Corsa m{QString::number(mese.year()),
                     QStringLiteral("%1").arg(mese.month(), 2, 10, QLatin1Char('0'))};

  // The institute and another school of the list, which pays one employee too.
  QStringList istituti;
  for (platform::db::Recordset rs =
           c.connessione.query(QStringLiteral("SELECT fs_user_cod_mec FROM tb_usr_user ORDER BY fs_user_id"));
       !rs.eof() && istituti.size() < 2; rs.moveNext())
    if (!rs.text(QStringLiteral("fs_user_cod_mec")).trimmed().isEmpty())
      istituti << rs.text(QStringLiteral("fs_user_cod_mec"));
  if (istituti.size() < 2) return;

  const QString ordinaria = QString::fromLatin1(kDemoStrutturaCorsaOrdinaria);
  const QString ore = QString::fromLatin1(kDemoStrutturaCorsaOre);
  c.inserisci(QStringLiteral("tb_sti_stru_liq"),
              {{QStringLiteral("fs_strl_id"), ordinaria},
               {QStringLiteral("fs_strl_des"), QStringLiteral("SUPPLENZE BREVI")}});
  c.inserisci(QStringLiteral("tb_sti_stru_liq"),
              {{QStringLiteral("fs_strl_id"), ore},
               {QStringLiteral("fs_strl_des"), QStringLiteral("ORE ECCEDENTI")}});

  // Three permanent members of the staff from the middle of the list (the other cases take theirs
  // from its ends) and one outside collaborator.
  QList<Dipendente> scelti;
  const Dipendente* esterno = nullptr;
  for (qsizetype i = c.personale.size() / 2; i < c.personale.size(); ++i) {
    const Dipendente& d = c.personale.at(i);
    if (d.estraneo && esterno == nullptr) esterno = &d;
    if (d.diRuolo && !d.estraneo && scelti.size() < 3) scelti.append(d);
  }
  if (scelti.size() < 3 || esterno == nullptr) return;

  const QString ordinario = QStringLiteral("0001");
  const QString accessorio = QString::fromLatin1(kDemoLiquidazioneAccessoria);
  const QList<std::pair<const char*, std::pair<double, double>>> inps{{"0001", {8.80, 24.20}},
                                                                      {"0002", {9.19, 24.20}}};
  // Paid under both structures: the month's pay, and hours paid by INPS hours.
  rigaPagata(c, x, scelti.at(0), mese, m, istituti.at(0), ordinaria, 26, 4, 0, inps, ordinario);
  rigaPagata(c, x, scelti.at(0), mese, m, istituti.at(0), ore, 0, 0, 12, inps, ordinario);
  // Paid by the institute and by the other school under the same structure.
  rigaPagata(c, x, scelti.at(1), mese, m, istituti.at(0), ordinaria, 14, 2, 0, inps, ordinario);
  rigaPagata(c, x, scelti.at(1), mese, m, istituti.at(1), ordinaria, 12, 2, 0, inps, ordinario);
  // Accessory pay: no INPS days, weeks or hours, under the accessory liquidation code.
  rigaPagata(c, x, scelti.at(2), mese, m, istituti.at(0), ore, 0, 0, 0, inps, accessorio);
  // The outside collaborator: the collaborators' withholding besides the INPS one.
  rigaPagata(c, x, *esterno, mese, m, istituti.at(0), ore, 0, 0, 0,
             {{"0002", {9.19, 24.20}}, {"0016", {8.0, 16.0}}}, ordinario);
}

}  // namespace voved::demo
