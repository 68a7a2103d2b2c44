// The accessory-pay liquidations that the INPDAP return of accessory pay reads: four employees of
// their own, stored with zero-padded codes and paid under the short ones, with liquidations in the
// month before the demo's day, in January of its year and in months of the two years before; the
// withholding rows of every case the return adds up. From a stream of their own, only when the
// options ask for them (OpzioniDemo::compensiAccessori).

#include "voved/codice_fiscale.h"
#include "voved/demo_aree.h"
#include "voved/demo_persone.h"

#include "platform/db/connessione.h"

#include <QDate>
#include <QSet>

#include <cmath>

namespace voved::demo {

namespace {

struct Impiegato {
  const char* breve;  // the code of the pay summaries
  const char* cognome;
  bool docente;
};

// Apostrophe and accented letter in the surnames; the last takes the generated one.
constexpr Impiegato kImpiegati[] = {
    {"4141", "D'AMICO", true}, {"4142", "CANTÙ", true}, {"4143", nullptr, false}, {"4144", nullptr, true}};

// How the withholding rows of a liquidation are made.
enum class Ritenute {
  Pensione,         // code 1
  DueCodici,        // codes 1 and 10
  SoloCredito,      // code 6 only (credit fund)
  CreditoAZero,     // code 1, and a code-6 row with contributions 0
  Opposta,          // the amounts of the liquidation before, with the opposite sign
};

struct Liquidazione {
  int impiegato;     // index in kImpiegati
  int anniPrima;     // 0 the year of the month before the demo's day, 1 the year before...
  int mese;          // 0 the month before the demo's day
  const char* struttura;
  const char* nomina;
  const char* qualifica;
  Ritenute ritenute;
};

// Appointment types R01, N01, N02 and N08; a qualification of every group of the INPDAP table and
// one outside it (V8, two years back); two structures of one employee in one month (4101 and
// 4102), one employee in two months, two liquidations that cancel out, and structure 4103, which
// the parameters list among the structures left out of the return.
constexpr Liquidazione kLiquidazioni[] = {
    {0, 0, 0, "4101", "R01", "K5", Ritenute::Pensione},
    {0, 0, 0, "4102", "R01", "K6", Ritenute::DueCodici},
    {0, 1, 3, "4101", "R01", "K5", Ritenute::Pensione},
    {0, 1, 6, "4101", "R01", "K5", Ritenute::CreditoAZero},
    {1, 0, 0, "4101", "N01", "K1", Ritenute::DueCodici},
    {1, 0, 1, "4101", "N01", "K2", Ritenute::Pensione},
    {1, 1, 11, "4101", "N01", "K3", Ritenute::SoloCredito},
    {2, 0, 0, "4101", "N02", "K4", Ritenute::SoloCredito},
    {2, 1, 3, "4101", "N02", "K7", Ritenute::Pensione},
    {2, 1, 3, "4102", "N02", "K8", Ritenute::Opposta},
    {3, 0, 0, "4101", "N08", "K9", Ritenute::Pensione},
    {3, 1, 6, "4101", "N08", "KA", Ritenute::Pensione},
    {3, 1, 9, "4103", "N08", "KA", Ritenute::Pensione},
    {3, 1, 11, "4101", "N08", "KB", Ritenute::DueCodici},
    {3, 2, 5, "4101", "N08", "V8", Ritenute::Pensione},
};

}  // namespace

void generaCompensiAccessori(Contesto& c) {
  if (!c.opzioni.compensiAccessori) return;
  Casuale x = c.flusso(414);
  const QDate ultimo = meseDenunce(c.opzioni);

  static const std::pair<const char*, const char*> strutture[] = {{"4101", "COMPENSI FONDO DI ISTITUTO"},
                                                                  {"4102", "ORE ECCEDENTI"},
                                                                  {"4103", "COMPENSI ESAMI DI STATO"}};
  for (const auto& [id, descrizione] : strutture)
    c.inserisci(QStringLiteral("tb_sti_stru_liq"), {{QStringLiteral("fs_strl_id"), QString::fromLatin1(id)},
                                                    {QStringLiteral("fs_strl_des"), QString::fromLatin1(descrizione)}});

  QString scuola;
  {
    platform::db::Recordset rs =
        c.connessione.query(QStringLiteral("SELECT fs_user_cod_mec FROM tb_usr_user ORDER BY fs_user_id"));
    if (!rs.eof()) scuola = rs.text(QStringLiteral("fs_user_cod_mec"));
  }

  QList<Dipendente> dipendenti;
  for (const Impiegato& i : kImpiegati) {
    const int anno = c.opzioni.annoScolastico;
    Persona p = nuovaPersona(x, QDate(anno - 60, 1, 1), QDate(anno - 25, 12, 31));
    if (i.cognome != nullptr) {
      p.cognome = QString::fromUtf8(i.cognome);
      p.codiceFiscale =
          codiceFiscale(p.cognome, p.nome, p.nascita, p.sesso, QString::fromLatin1(p.comuneNascita->catastale));
    }
    const QString breve = QString::fromLatin1(i.breve);
    inserisciDipendente(
        c, breve.rightJustified(6, QLatin1Char('0')), p, i.docente,
        {{QStringLiteral("fs_dip_cod_inps"), QStringLiteral("5%1").arg(x.intero(100000000, 999999999))},
         {QStringLiteral("fs_dip_cod_liq"), QStringLiteral("02")},
         {QStringLiteral("fs_dip_qual_assic"), QStringLiteral("1")}});
    dipendenti << Dipendente{breve, i.docente, false, true, p.sesso, p.nascita};
  }

  const auto ritenuta = [&](const QString& dip, int anno, const QString& mese, const QString& struttura,
                            const char* codice, double imponibile, double datore, double dipendente) {
    ritenutaRiepilogo(c, {dip, QString::number(anno), mese, scuola, struttura}, QString::fromLatin1(codice),
                      imponibile, 0.0, 0.0, dipendente, datore);
  };

  QSet<QString> fatte;
  double precedente = 0.0;
  for (const Liquidazione& l : kLiquidazioni) {
    const Dipendente& d = dipendenti.at(l.impiegato);
    const int anno = ultimo.year() - l.anniPrima;
    const int mese = l.mese == 0 ? ultimo.month() : l.mese;
    // January of the demo's year when the month before the demo's day is January itself: once.
    const QString chiave = d.id + QString::number(anno) + QString::number(mese) + QString::fromLatin1(l.struttura);
    if (fatte.contains(chiave) || (l.anniPrima == 0 && mese > ultimo.month())) continue;
    fatte.insert(chiave);
    const double lordo =
        l.ritenute == Ritenute::Opposta ? -precedente : centesimi(150.0 + x.intero(0, 60000) / 100.0);
    const QString struttura = QString::fromLatin1(l.struttura);
    const QString mm = QStringLiteral("%1").arg(mese, 2, 10, QLatin1Char('0'));
    riepilogoMensile(c, x, d, anno, mese, scuola, struttura, lordo);
    c.connessione.execute(
        QStringLiteral("UPDATE tb_sti_rst_mas SET fs_rst_cat = ?, fs_rst_qual_id = ? WHERE fs_rst_dip_id = ? AND "
                       "fs_rst_anno = ? AND fs_rst_mese = ? AND fs_rst_istl_id = ? AND fs_rst_strl_id = ?"),
        {QString::fromLatin1(l.nomina), QString::fromLatin1(l.qualifica), d.id, QString::number(anno), mm, scuola,
         struttura});
    switch (l.ritenute) {
      case Ritenute::Pensione:
      case Ritenute::Opposta:
        ritenuta(d.id, anno, mm, struttura, "0001", lordo, centesimi(lordo * 0.242),
                 centesimi(lordo * 0.088));
        break;
      case Ritenute::DueCodici:
        ritenuta(d.id, anno, mm, struttura, "0001", lordo, centesimi(lordo * 0.242),
                 centesimi(lordo * 0.088));
        ritenuta(d.id, anno, mm, struttura, "0010", centesimi(lordo / 2.0), centesimi(lordo * 0.005),
                 centesimi(lordo * 0.005));
        break;
      case Ritenute::SoloCredito:
        ritenuta(d.id, anno, mm, struttura, "0006", lordo, 0.0, centesimi(lordo * 0.0035));
        break;
      case Ritenute::CreditoAZero:
        ritenuta(d.id, anno, mm, struttura, "0001", lordo, centesimi(lordo * 0.242),
                 centesimi(lordo * 0.088));
        ritenuta(d.id, anno, mm, struttura, "0006", lordo, 0.0, 0.0);
        break;
    }
    precedente = lordo;
  }

  // The institute's INPDAP code as some databases keep it: six digits between blanks (the returns
  // take its first five digits, the same code as before).
  c.connessione.execute(
      QStringLiteral("UPDATE tb_sti_par_ist SET fs_pist_inpdap = ? WHERE fs_pist_user_id = ? AND fs_pist_inpdap = ?"),
      {QStringLiteral(" 812450 "), QStringLiteral("0001"), QStringLiteral("81245")});
}

}  // namespace voved::demo
