/*
 * Works out a month's gross pay for one service as table amounts scaled by the service's weekly
 * hours over the qualification's reference hours. Dipendente loads an employee's personal records
 * and must run before Calcola is asked about him, since Calcola looks in those first and turns to
 * the qualification's tables when they give no salary. Those tables are read on first use and kept
 * by qualification for the life of the object, so a change made to them in the database meanwhile
 * is not seen. The lookups compare dates and years as text, which relies on fixed-width yyyymmdd
 * and yyyy values.
 */
#include "payroll/tfr_details/paga_ore.h"

#include "output/memo_letture.h"
#include "platform/ambiente/ambiente.h"
#include "platform/db/connessione.h"
#include "platform/errors/errore.h"
#include "platform/forms/host.h"
#include "shell/date.h"
#include "shell/messaggi.h"
#include "shell/numeri.h"

#include <QDate>

namespace payroll::tfr_details {

namespace {

// A date column as yyyymmdd; empty when it holds none.
QString aaaammggPaga(const QVariant& valore) {
  // The empty text matters to the lookups: it sorts before every date, so they must skip it
  // explicitly or an undated record would count as always in force.
  if (valore.isNull() || !valore.isValid()) return {};
  return shell::RovesciaData(shell::Data_Da_Valore(valore));
}

}  // namespace

// Only K4 depends on the school order: 25 hours at "AA", 24 elsewhere. Any code not listed, even
// an unknown one, gets 36; only a blank one gives none.
std::optional<int> Leggi_Ore_Rif_Qual(const QString& id, const QString& Ord_Sc) {
  const QString q = id.trimmed();
  if (q.isEmpty()) return std::nullopt;
  if (q == QLatin1String("K4")) return Ord_Sc == QLatin1String("AA") ? 25 : 24;
  if (q == QLatin1String("K5") || q == QLatin1String("K6") || q == QLatin1String("K7")) return 18;
  return 36;
}

// The stored amounts are yearly: each is divided by 12 and rounded to two decimals here, before
// any scaling to hours. The descending order lets Leggi_Stipendio_Personale stop at the first
// record that is not later than its date.
void Tabelle_Paga::Dipendente(const QString& id) {
  dipendente_ = id;
  personali_.clear();
  platform::db::Recordset rs = ambiente_.connessione().query(
      QStringLiteral("SELECT fd_ric_data, fdc_ric_imp1, fdc_ric_imp4 FROM tb_sti_ric WHERE fs_ric_dip_id = ? "
                     "ORDER BY fd_ric_data DESC"),
      {id});
  for (; !rs.eof(); rs.moveNext())
    personali_.push_back({aaaammggPaga(rs.value(0)),
                          shell::Arrotonda_Due_Decimali(rs.value(1).toDouble() / 12),
                          shell::Arrotonda_Due_Decimali(rs.value(2).toDouble() / 12)});
}

// The reference points into the hash, and a later call that adds a qualification may move its
// entries, so use it up before calling again. A qualification with no rows is kept too, with empty
// tables, and is not queried again.
const Tabelle_Paga::Tabelle_Qualifica& Tabelle_Paga::qualifica(const QString& Q) {
  const auto trovata = qualifiche_.constFind(Q);
  if (trovata != qualifiche_.constEnd()) return *trovata;
  Tabelle_Qualifica t;
  platform::db::Connessione& c = ambiente_.connessione();
  platform::db::Recordset rs = c.query(
      QStringLiteral(
          "SELECT fs_iis_anno, fdc_iis_att FROM tb_sti_iis WHERE fs_iis_liv_id = ? ORDER BY fs_iis_anno"),
      {Q});
  for (; !rs.eof(); rs.moveNext())
    t.iis.push_back({rs.text(QStringLiteral("fs_iis_anno")), rs.value(1).toDouble(), {}});
  rs =
      c.query(QStringLiteral("SELECT fd_stip_dec, fdc_stip_imp FROM tb_sti_stip WHERE fs_stip_liv_id = ? AND "
                             "fi_stip_pos = 1 ORDER BY fd_stip_dec"),
              {Q});
  for (; !rs.eof(); rs.moveNext()) t.stip.push_back({aaaammggPaga(rs.value(0)), rs.value(1).toDouble(), {}});
  rs = c.query(
      QStringLiteral("SELECT fs_ivc_anno, fs_ivc_mese, fdc_ivc_imp FROM tb_sti_ivc WHERE fs_ivc_liv_id = ? "
                     "ORDER BY fs_ivc_anno, fs_ivc_mese"),
      {Q});
  for (; !rs.eof(); rs.moveNext()) {
    const QString chiave = rs.text(QStringLiteral("fs_ivc_anno")) + rs.text(QStringLiteral("fs_ivc_mese"));
    // With several rows for the same month the first one read wins.
    if (!t.ivc.contains(chiave)) t.ivc.insert(chiave, rs.value(2).toDouble());
  }
  rs = c.query(
      QStringLiteral("SELECT fs_tivr_anno, fdc_tivr_imp FROM tb_sti_ca_tivr WHERE fs_tivr_liv_id = ? AND "
                     "fs_tivr_vret_id = '0063' ORDER BY fs_tivr_anno, fs_tivr_mese"),
      {Q});
  for (; !rs.eof(); rs.moveNext())
    t.cia.push_back({rs.text(QStringLiteral("fs_tivr_anno")), rs.value(1).toDouble(), {}});
  return *qualifiche_.insert(Q, std::move(t));
}

// The rows come by ascending year, so the last one not after `Anno` stays: with rows for 2008 and
// 2010, 2009 takes the 2008 amount. 0 when all are later.
double Tabelle_Paga::Leggi_IIS(int Anno, const QString& Q) {
  double importo = 0;
  const QString anno = QString::number(Anno);
  for (const Riga_Data& r : qualifica(Q).iis)
    if (r.data <= anno) importo = r.importo1;
  return importo;
}

// Exact month only, unlike Leggi_IIS: a month without a row gives 0, not the previous amount.
double Tabelle_Paga::Leggi_IVC(const QString& anno, const QString& mese, const QString& Q) {
  return qualifica(Q).ivc.value(anno + mese, 0);
}

// `Importo` is zeroed even when nothing is found, which Calcola relies on to choose the initial
// salary.
bool Tabelle_Paga::Leggi_Stipendio_Personale(const QString& DT_Ser, double& Importo, double& Ria) const {
  Importo = 0;
  for (const Riga_Personale& r : personali_) {
    if (r.data.isEmpty() || r.data > DT_Ser) continue;
    Importo = r.mensile;
    Ria = r.riaMensile;
    return true;
  }
  return false;
}

// The step in force on the first of the month, as a twelfth of the yearly amount, not rounded. A
// step dated 20100302 counts from April, since March is looked up as 20100301.
double Tabelle_Paga::Leggi_Stipendio_Iniziale(const QString& Anno_Ser, int Ms, const QString& Q) {
  const QString D = Anno_Ser + QString::number(Ms).rightJustified(2, QLatin1Char('0')) + QStringLiteral("01");
  double importo = 0;
  for (const Riga_Data& r : qualifica(Q).stip)
    if (!r.data.isEmpty() && r.data <= D) importo = r.importo1 / 12;
  return importo;
}

// `Fine` tells a missing item from one stored with amount 0, as both return 0. The year must match
// exactly, and its earliest month's row is taken. Item "0063" comes from the kept tables; any
// other code is queried at each call.
double Tabelle_Paga::Leggi_RIA(int& Fine, int Anno_Ser, const QString& Q, const QString& Cod_Ria) {
  Fine = 0;
  if (Cod_Ria == QLatin1String("0063")) {
    const QString anno = QString::number(Anno_Ser);
    for (const Riga_Data& r : qualifica(Q).cia)
      if (r.data == anno) return r.importo1;
    Fine = 1;
    return 0;
  }
  platform::db::Recordset rs = ambiente_.connessione().query(
      QStringLiteral(
          "SELECT fdc_tivr_imp FROM tb_sti_ca_tivr WHERE fs_tivr_anno = ? AND fs_tivr_vret_id = ? AND "
          "fs_tivr_liv_id = ? ORDER BY fs_tivr_mese"),
      {QString::number(Anno_Ser), Cod_Ria, Q});
  if (rs.eof()) {
    Fine = 1;
    return 0;
  }
  return rs.value(0).toDouble();
}

Paga_Mese Tabelle_Paga::Calcola(int Anno, int mm, const QString& servizio, bool Incl_Ria) {
  Paga_Mese p;
  // The hours depend on the service head alone, so they stay valid when the employee changes.
  if (!ultimeOre_ || ultimeOre_->servizio != servizio) {
    Ore_Servizio o;
    o.servizio = servizio;
    const QString Ord_Sc = servizio.mid(2, 2);
    o.Q = servizio.mid(10, 5).trimmed();
    QString H = servizio.mid(30, 10).trimmed();
    o.Ore_Rif = Leggi_Ore_Rif_Qual(o.Q, Ord_Sc);
    // K4 with 30 hours counts as a full post ("C"), so its ratio is 1 instead of 30/24.
    if (o.Q == QLatin1String("K4") && H == QLatin1String("30")) H = QStringLiteral("C");
    if (H == QLatin1String("C")) {
      o.Ore = o.Ore_Rif.value_or(0);
    } else {
      // A decimal comma is accepted: "12,5" reads as 12.5. Blank hours fail the conversion as well
      // and count as 0.
      o.Ore = QString(H).replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&o.numero);
      if (!o.numero) o.Ore = 0;
    }
    ultimeOre_ = std::move(o);
  }
  const QString Q = ultimeOre_->Q;
  p.Ore_Rif = ultimeOre_->Ore_Rif;
  p.Ore = ultimeOre_->Ore;
  // Hours that are no number are told for every period.
  if (!ultimeOre_->numero)
    shell::Mostra_Errore_Sub(ambiente_, QStringLiteral("Calcola_Retrib_Lorda_Mensile_Rap_a_Ore"),
                             platform::Errore(platform::codici::TipoNonCorrispondente));
  // A service without a qualification has no reference hours: nothing can be scaled to them.
  if (!p.Ore_Rif) return p;
  // One of 18, 24, 25 or 36, so the divisions below never meet a zero.
  const double rif = *p.Ore_Rif;
  p.IndInt = Leggi_IIS(Anno, Q);
  // IIS is reduced for part hours but not raised for extra ones: at 9 of 18 hours it halves, at 20
  // of 18 it stays whole, while salary and RIA below become 20/18.
  if (p.Ore < rif) p.IndInt = p.IndInt * p.Ore / rif;
  const int P = Anno * 100 + mm;
  // IVC is 0 up to March 2010, the April 2010 amount from April to June 2010, and the July 2010
  // amount for every later month, whatever the year.
  double ivc = 0;
  if (P > 201003 && P <= 201006)
    ivc = Leggi_IVC(QStringLiteral("2010"), QStringLiteral("04"), Q);
  else if (P > 201006)
    ivc = Leggi_IVC(QStringLiteral("2010"), QStringLiteral("07"), Q);
  const QString anno = QString::number(Anno);
  Leggi_Stipendio_Personale(
      anno + QString::number(mm).rightJustified(2, QLatin1Char('0')) + QStringLiteral("01"), p.Stipendio,
      p.ImpRia);
  // Zero covers both no personal record in force and one with a zero salary; in the second case
  // the RIA read from that record is replaced too.
  if (p.Stipendio == 0) {
    p.Stipendio = Leggi_Stipendio_Iniziale(anno, mm, Q);
    int fine = 0;
    p.ImpRia = Leggi_RIA(fine, Anno, Q, QStringLiteral("0063"));
    // Without `Incl_Ria` a missing item stays silent and the amount is simply 0.
    if (Incl_Ria && fine == 1) {
      p.ImpRia = 0;
      if (output::memo_letture(ambiente_).primaVolta(QStringLiteral("TFR CIA|") + dipendente_ +
                                                     QLatin1Char('|') + anno + Q))
        ambiente_.host().messageBox(
            QStringLiteral("Attenzione, In tabelle Compensi Accessori, per l'anno <") + anno +
                QStringLiteral(">, qualifica <") + Q +
                QStringLiteral("> non è presente il Compenso Individuale Accessorio"),
            platform::mb::Critical);
    }
  }
  // IVC is added before scaling, so it follows the hours like the salary, whether that came from a
  // personal record or the table.
  p.Stipendio = (p.Stipendio + ivc) * p.Ore / rif;
  p.ImpRia = p.ImpRia * p.Ore / rif;
  return p;
}

}  // namespace payroll::tfr_details
