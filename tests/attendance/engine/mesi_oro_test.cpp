#include "attendance/engine/calendario.h"
#include "attendance/engine/conteggio.h"
#include "attendance/engine/giornata.h"

#include "prova_motore.h"

#include "output/memo_letture.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <map>

namespace {

using namespace attendance::engine;
using prova_motore::Motore;

// Two employee-months worked out whole, their tables compared with files kept in tests/data
// (BRONDAL_AGGIORNA_ORO=1 writes them again).
class MesiOro : public Motore {
 protected:
  MesiOro() {
    testata(1, QStringLiteral("Fisso sei ore").leftJustified(36) + QStringLiteral("000nssssss2160"));
    testata(4, QStringLiteral("Flessibile").leftJustified(36) + QStringLiteral("001nsssssn1800"));
    for (int g = 2; g <= 7; ++g) giorno(1, g, "08.00", "14.00");
    codice("TPE", "P", "1", "00.00");  // permit to be made up
    codice("TPN", "P", "0", "01.00");  // permit not to be made up, at most an hour
    codice("TST", "T", "0", "00.00");  // overtime
    codice("TIG", "P", "1", "00.00");  // a permit the office ignores on gaps
    // The justification the acquisition gives the exit it adds for keypad code 99 (a Law 104 permit
    // in this office); the fixture's own definition stands in for the demo's.
    db().execute(QStringLiteral("DELETE FROM tb_peo_assb WHERE fs_assb_id = '104'"));
    codice("104", "L", "0", "00.00");
    db().execute(
        QStringLiteral("INSERT INTO tb_per_assen (fs_assen_cod, fs_assen_desc, fs_assen_c_tot) VALUES "
                       "('TRIP', 'Riposo compensativo', 'RCO'), ('TFER', 'Ferie', 'CO')"));
    s.Cod_Rip_Com = QStringLiteral("TRIP");
    s.Permessi_Da_Ignorare = QStringLiteral("TIG ");
    s.Totali_Assenze_da_Conteggiare = QStringLiteral("RFS  ");
    s.Conta_Timb = true;
    s.Anno_Sel = QStringLiteral("2024");
    s.Data_In_Lett = QStringLiteral("20240901");
    Crea_Tot_Giorni_Mesi(s);
    Leggi_Giorni_Festivi(ambiente(), s);
  }
  void timbra(const char* dip, const QDate& d, const char* ora, const char* tipo,
              const char* codice = "0000") {
    db().execute(QStringLiteral("INSERT INTO tb_peo_bdgdef VALUES (?, ?, ?, ?, ?)"),
                 {QString::fromLatin1(dip), d,
                  QDateTime(QDate(1900, 1, 1),
                            QTime::fromString(QString::fromLatin1(ora), QStringLiteral("hh.mm.ss"))),
                  QString::fromLatin1(tipo), QString::fromLatin1(codice)});
  }
  void assenza(const char* dip, const QDate& da, const QDate& a, const char* codice) {
    db().execute(
        QStringLiteral("INSERT INTO tb_per_assdip (fs_assdip_dip_id, fd_assdip_dt_ini, fd_assdip_dt_end, "
                       "fs_assdip_assen) VALUES (?, ?, ?, ?)"),
        {QString::fromLatin1(dip), da, a, QString::fromLatin1(codice)});
  }

  QString csv() const {
    QStringList righe;
    for (int d = 1; d <= 31; ++d) {
      QStringList r{QStringLiteral("Minuti_Giorno"), QString::number(d)};
      for (int v : s.Minuti_Giorno[d]) r << QString::number(v);
      righe << r.join(QLatin1Char(';'));
    }
    QStringList m{QStringLiteral("Modulo_Giorno")}, a{QStringLiteral("Assenza_Giorno")};
    for (int d = 1; d <= 31; ++d) {
      m << QString::number(s.Modulo_Giorno[d]);
      a << s.Assenza_Giorno[d];
    }
    QStringList p{QStringLiteral("Progressivi_Mese")};
    for (int v : s.Progressivi_Mese) p << QString::number(v);
    righe << m.join(QLatin1Char(';')) << a.join(QLatin1Char(';')) << p.join(QLatin1Char(';'))
          << QStringLiteral("Minuti_Detratti;") + QString::number(s.Minuti_Detratti);
    return righe.join(QLatin1Char('\n')) + QLatin1Char('\n');
  }

  void confronta(const char* nome) {
    const QString cartella = QStringLiteral(BRONDAL_TEST_DATA "/attendance/motore");
    const QString percorso = cartella + QLatin1Char('/') + QString::fromLatin1(nome) + QStringLiteral(".csv");
    const QByteArray testo = csv().toUtf8();
    if (qEnvironmentVariableIsSet("BRONDAL_AGGIORNA_ORO")) {
      QDir().mkpath(cartella);
      QFile out(percorso);
      ASSERT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
      out.write(testo);
      return;
    }
    QFile in(percorso);
    ASSERT_TRUE(in.open(QIODevice::ReadOnly)) << percorso.toStdString();
    EXPECT_EQ(QString::fromUtf8(in.readAll()), QString::fromUtf8(testo)) << nome;
  }

  // The month of an employee, as the print window's run does it; `saltaIncoerenti` is the box.
  void lavora(const char* dip, int mese, bool saltaIncoerenti) {
    s.Mese_Sel = mese - 1;
    s.Incoerenze = saltaIncoerenti;
    Crea_Giorni_Mese(ambiente(), s);
    s.fs_dip_id = QString::fromLatin1(dip);
    s.fs_dip_cogn = QStringLiteral("PROVA");
    s.fs_dip_nome = QString::fromLatin1(dip);
    Prepara_Mese_Dipendente(ambiente(), s, Tipo_Stampa::Riepilogo_Mensile);
  }

  // Minutes from each entry to its exit summed per day, worked out from the stored punches alone,
  // for the days whose punches carry no code.
  std::map<int, int> coppieSemplici(const char* dip, int mese) {
    std::map<int, std::vector<QTime>> ore;
    std::map<int, bool> conCodice;
    platform::db::Recordset rs = db().query(
        QStringLiteral(
            "SELECT fd_bdgdef_day, ft_bdgdef_hour, fs_bdgdef_eu, fs_bdgdef_fn FROM tb_peo_bdgdef WHERE "
            "fs_bdgdef_dip = ?"),
        {QString::fromLatin1(dip)});
    for (; !rs.eof(); rs.moveNext()) {
      const QDate d = rs.value(QStringLiteral("fd_bdgdef_day")).toDate();
      if (d.month() != mese) continue;
      const QString tipo = rs.text(QStringLiteral("fs_bdgdef_eu")).left(1);
      if (tipo != QStringLiteral("0") && tipo != QStringLiteral("1")) continue;
      ore[d.day()].push_back(rs.value(QStringLiteral("ft_bdgdef_hour")).toDateTime().time());
      if (rs.text(QStringLiteral("fs_bdgdef_fn")) != QStringLiteral("0000")) conCodice[d.day()] = true;
    }
    std::map<int, int> somme;
    for (auto& [giorno, t] : ore) {
      if (conCodice[giorno] || t.size() % 2) continue;
      std::sort(t.begin(), t.end());
      int minuti = 0;
      for (size_t i = 0; i + 1 < t.size(); i += 2)
        minuti += (t[i + 1].hour() * 60 + t[i + 1].minute()) - (t[i].hour() * 60 + t[i].minute());
      somme[giorno] = minuti;
    }
    return somme;
  }
};

TEST_F(MesiOro, ModuloFissoConTolleranza) {
  assegna("910001", 1, 1, QDate(2024, 9, 1));
  s.Min_Comporto = 10;
  // Before the month: a late exit cut back and a shortfall.
  timbra("910001", QDate(2024, 9, 30), "08.00.00", "1");
  timbra("910001", QDate(2024, 9, 30), "12.00.00", "0");
  // Tolerance: early entry and late exit moved onto the schedule, one late entry beyond it.
  timbra("910001", QDate(2024, 10, 1), "07.52.10", "1");
  timbra("910001", QDate(2024, 10, 1), "14.09.00", "0");
  timbra("910001", QDate(2024, 10, 2), "08.25.00", "1");
  timbra("910001", QDate(2024, 10, 2), "14.00.00", "0");
  // A permit gap, and a gap under an ignored code.
  timbra("910001", QDate(2024, 10, 3), "08.00.00", "1");
  timbra("910001", QDate(2024, 10, 3), "10.00.00", "0", "TPE");
  timbra("910001", QDate(2024, 10, 3), "11.00.00", "1");
  timbra("910001", QDate(2024, 10, 3), "14.00.00", "0");
  timbra("910001", QDate(2024, 10, 4), "08.00.00", "1");
  timbra("910001", QDate(2024, 10, 4), "10.00.00", "0", "TIG");
  timbra("910001", QDate(2024, 10, 4), "10.30.00", "1");
  timbra("910001", QDate(2024, 10, 4), "14.00.00", "0");
  // A final exit with a permit not to be made up beyond its hour, and an overtime afternoon.
  timbra("910001", QDate(2024, 10, 5), "08.00.00", "1");
  timbra("910001", QDate(2024, 10, 5), "12.00.00", "0", "TPN");
  timbra("910001", QDate(2024, 10, 7), "15.00.00", "1*");
  timbra("910001", QDate(2024, 10, 7), "18.30.00", "0*", "TST");
  // An odd day.
  timbra("910001", QDate(2024, 10, 8), "08.00.00", "1");
  timbra("910001", QDate(2024, 10, 8), "14.00.00", "0");
  timbra("910001", QDate(2024, 10, 8), "14.05.00", "1");
  // Plain days on the schedule.
  timbra("910001", QDate(2024, 10, 9), "08.00.00", "1");
  timbra("910001", QDate(2024, 10, 9), "14.00.00", "0");
  timbra("910001", QDate(2024, 10, 10), "08.00.00", "1");
  timbra("910001", QDate(2024, 10, 10), "11.00.00", "0");
  timbra("910001", QDate(2024, 10, 10), "12.00.00", "1");
  timbra("910001", QDate(2024, 10, 10), "15.00.00", "0");

  host().answerMessage(platform::mb::Ok, QStringLiteral("08/10/2024"));
  lavora("910001", 10, false);
  EXPECT_EQ(host().messages().size(), 1u);
  confronta("fisso_ottobre");
  for (const auto& [giorno, minuti] : coppieSemplici("910001", 10))
    if (giorno != 1 && giorno != 2) {
      EXPECT_EQ(s.Minuti_Giorno[giorno][0], minuti) << giorno;
    }

  lavora("910001", 10, true);
  EXPECT_EQ(host().messages().size(), 1u);
  confronta("fisso_ottobre");

  // Inside a print run, with the lookups served by the run's memory: the same tables.
  output::Memo_Letture::Corsa corsa(ambiente());
  lavora("910001", 10, true);
  confronta("fisso_ottobre");
  EXPECT_EQ(host().messages().size(), 1u);
}

TEST_F(MesiOro, ModuloFlessibile) {
  assegna("910002", 4, 1, QDate(2024, 9, 1));
  // The flexible module's days start at 08:00 (the acquisition reads them for keypad code 99; the
  // engine works a flexible day out against the weekly average, not these times).
  for (int g = 2; g <= 6; ++g) giorno(4, g, "08.00", "14.00");
  // Rest before the month (two days) and inside it, over Sunday 3 November and the holiday 1 November.
  assenza("910002", QDate(2024, 10, 24), QDate(2024, 10, 25), "TRIP");
  assenza("910002", QDate(2024, 11, 1), QDate(2024, 11, 4), "TRIP");
  timbra("910002", QDate(2024, 10, 28), "08.00.00", "1");
  timbra("910002", QDate(2024, 10, 28), "14.30.00", "0");
  // A Sunday worked, a plain day, a late entry under keypad code 99, then days without punches.
  timbra("910002", QDate(2024, 11, 10), "09.00.00", "1");
  timbra("910002", QDate(2024, 11, 10), "12.00.00", "0");
  timbra("910002", QDate(2024, 11, 12), "07.45.00", "1");
  timbra("910002", QDate(2024, 11, 12), "14.20.00", "0");
  // Keypad 99 at 08:17:30 on Thursday, whose module starts at 08:00: the acquisition stores an
  // entry at the scheduled start and an exit "104" one second later, both marked as added, then
  // the real entry without the keypad code.
  timbra("910002", QDate(2024, 11, 14), "08.00.00", "1*");
  timbra("910002", QDate(2024, 11, 14), "08.00.01", "0*", "104");
  timbra("910002", QDate(2024, 11, 14), "08.17.30", "1");
  timbra("910002", QDate(2024, 11, 14), "14.00.00", "0");
  timbra("910002", QDate(2024, 11, 19), "08.10.00", "1");
  timbra("910002", QDate(2024, 11, 19), "13.40.00", "0");
  // An odd day.
  timbra("910002", QDate(2024, 11, 20), "08.00.00", "1");
  s.Min_Rip_Com = 0;

  host().answerMessage(platform::mb::Ok, QStringLiteral("20/11/2024"));
  lavora("910002", 11, false);
  EXPECT_EQ(host().messages().size(), 1u);
  confronta("flessibile_novembre");
  // The keypad-99 day, worked out from its punches: the added pair lies within one minute and
  // counts nothing; the 17 minutes from the added exit to the real entry are the "104" permit
  // (08.00 to 08.17, seconds dropped); 08.17 to 14.00 is service; the 360 minutes of the day equal
  // the module's daily average (1800 / 5), so there is no deviation.
  EXPECT_EQ(s.Minuti_Giorno[14][Col_Servizio], 343);
  EXPECT_EQ(s.Minuti_Giorno[14][Col_Permessi_104], 17);
  EXPECT_EQ(s.Minuti_Giorno[14][Col_Scostamento], 0);
  EXPECT_EQ(s.Minuti_Giorno[14][Col_Recuperi], 0);
  for (const auto& [giorno, minuti] : coppieSemplici("910002", 11))
    EXPECT_EQ(s.Minuti_Giorno[giorno][0], minuti) << giorno;

  lavora("910002", 11, true);
  EXPECT_EQ(host().messages().size(), 1u);
  confronta("flessibile_novembre");

  output::Memo_Letture::Corsa corsa(ambiente());
  lavora("910002", 11, true);
  confronta("flessibile_novembre");
  EXPECT_EQ(host().messages().size(), 1u);
}

}  // namespace
