// The punch listing by employee: pairing of entries and exits, the day shown once, the selections
// by kind, hour and justification code, and the cells of codes and descriptions.

#include "attendance/prints/timbrature.h"
#include "attendance/prints/intestazioni.h"

#include "output/memo_letture.h"
#include "platform/db/connessione.h"
#include "platform/text/codec.h"
#include "shell/globali.h"
#include "support/ambiente_prova.h"

#include <QDateTime>
#include <QFile>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <algorithm>

namespace {
namespace timbrature_test {

using namespace attendance::prints;

class Righe_Registrate : public Uscita_Stampa {
 public:
  QStringList righe;
  void Riga(const QString& riga) override { righe << riga; }
  void Nuova_Pagina() override { righe << QStringLiteral("<<PAGINA>>"); }
  void Carattere(const QString&) override {}
  bool Stampante() const override { return false; }
  int Righe_Pagina() const override { return 66; }
  std::array<int, 2> Margini() const override { return {0, 0}; }
};

class TimbratureDipendente : public support::TestConAmbiente {
 protected:
  Stato_Stampa s;
  Righe_Registrate u;
  platform::db::Connessione& db() { return ambiente().connessione(); }

  void SetUp() override {
    db().execute(QStringLiteral("INSERT INTO tb_peo_orariom VALUES ('T001', 1, ?)"),
                 {QStringLiteral("Fisso sei ore").leftJustified(36) + QStringLiteral("000nssssss2160")});
    db().execute(
        QStringLiteral("INSERT INTO tb_peo_assb (fs_assb_doc_ata, fs_assb_os, fs_assb_id, fs_assb_desc, "
                       "fs_assb_tp_riga) VALUES ('1', 'SS', 'PB', 'Permesso Breve Personale', 'P')"));
    shell::globali(ambiente()).Cod_Mec_Scuola = QStringLiteral("RMIC00100A - IC");
    s.m.Cod_Sede_Orari = QStringLiteral("T001");
    s.Dt_In_T = QStringLiteral("20240301");
    s.Dt_Fi_T = QStringLiteral("20240331");
    // Two entries on the 4th (the first by the clock, the second by hand) and an exit with its
    // return; a plain pair on the 5th; an exit without entry and a correction on the 6th; an entry
    // left open on the 7th closed by no exit of the 8th, whose own pair names a missing module; a
    // justified exit on the 11th returning the next morning; one punch outside the period.
    const struct {
      int giorno;
      const char* ora;
      const char* eu;
      const char* fn;
    } punches[] = {{4, "07:50", "1", "0001"}, {4, "08:00", "1*", "0001"}, {4, "11:00", "0", "PB"},
                   {4, "11:45", "1", ""},     {4, "14:00", "0", "00"},    {5, "08:00", "1", ""},
                   {5, "12:30", "0", ""},     {6, "09:00", "0", "ZZ"},    {6, "10:00", "2*", ""},
                   {7, "08:00", "1", "0001"}, {8, "09:00", "0", ""},      {8, "10:00", "1", "0009"},
                   {8, "12:00", "0*", ""},    {11, "13:00", "0", "PB"},   {12, "08:00", "1", ""},
                   {12, "14:00", "0", ""}};
    for (const auto& p : punches) timbra("930001", QDate(2024, 3, p.giorno), p.ora, p.eu, p.fn);
    timbra("930001", QDate(2024, 4, 2), "08:00", "1", "");
  }
  void timbra(const char* id, const QDate& giorno, const char* ora, const char* eu, const char* fn) {
    db().execute(
        QStringLiteral("INSERT INTO tb_peo_bdgdef VALUES (?, ?, ?, ?, ?)"),
        {QString::fromLatin1(id), QDateTime(giorno, QTime(0, 0)),
         QDateTime(QDate(1900, 1, 1), QTime::fromString(QString::fromLatin1(ora), QStringLiteral("HH:mm"))),
         QString::fromLatin1(eu), QString::fromLatin1(fn)});
  }
  Selezioni_Intestazione intestazione(const Selezioni_Timbrature& t) const {
    Selezioni_Intestazione sel;
    sel.Sce_St = Timbrature_Per_Dipendente;
    sel.Mese = QStringLiteral("MARZO");
    sel.Anno = QStringLiteral("2024");
    sel.Dt_Da = QStringLiteral("01/03/2024");
    sel.Dt_A = QStringLiteral("31/03/2024");
    sel.Id_Op = t.Id_Op;
    sel.T_EU = t.T_EU;
    sel.Segno = t.Segno;
    sel.Id_Ora = t.Id_Ora;
    sel.Stampa_Tutto = t.Stampa_Tutto;
    sel.Solo_Da_Utente = t.Solo_Da_Utente;
    sel.fs_dip_cogn = QStringLiteral("BIANCHI");
    sel.fs_dip_nome = QStringLiteral("ANNA");
    sel.fs_dip_cod_st = QStringLiteral("0042");
    return sel;
  }
  // What the run does for one employee: headings, a new page, the listing, the legend.
  int elenca(const Selezioni_Timbrature& t, const char* id = "930001") {
    Prepara_Intestazione_X_St_02(s, intestazione(t));
    s.Cr = 0;
    Premessa_Intestazione(ambiente(), s, intestazione(t), QString());
    const int No_Tim = Esamina_Presenze_x_Stampa_2(ambiente(), s, u, t, QString::fromLatin1(id));
    if (No_Tim == 0)
      Stampa_Riga(ambiente(), s, u, Timbrature_Per_Dipendente, QString::fromUtf8(Legenda_Timbrature));
    return No_Tim;
  }
  // The body rows only (heading lines and the legend left out).
  QStringList corpo() const {
    QStringList r;
    for (const QString& riga : u.righe)
      if (std::find(s.Righe_Intestazione.begin(), s.Righe_Intestazione.end(), riga) ==
              s.Righe_Intestazione.end() &&
          riga != QLatin1String(Legenda_Timbrature) && riga != QLatin1String("<<PAGINA>>"))
        r << riga;
    return r;
  }
};

TEST_F(TimbratureDipendente, IlListatoDelMeseComeLoStampa) {
  host().answerMessage(platform::mb::Ok, QStringLiteral("<9>"));
  EXPECT_EQ(elenca({}), 0);
  ASSERT_EQ(host().messages().size(), 1u);
  EXPECT_TRUE(host().messages()[0].text.contains(QStringLiteral("<9>")));
  const QStringList c = corpo();
  // The pair of the 5th as it must read, 80 characters.
  ASSERT_TRUE(c.contains(
      QStringLiteral("|05/03/2024|08:00:00| |12:30:00| |04.30|     |               |    |            |")));
  for (const QString& riga : c) EXPECT_EQ(riga.size(), 80) << riga.toStdString();
  EXPECT_EQ(u.righe.last(), QLatin1String(Legenda_Timbrature));

  QByteArray ottenuto;
  for (const QString& r : u.righe) ottenuto += platform::text::toWindows1252(r) + "\r\n";
  const QString percorso = QStringLiteral(BRONDAL_TEST_DATA "/attendance/fogli/timbrature_dipendente.txt");
  if (qEnvironmentVariableIsSet("BRONDAL_AGGIORNA_ORO")) {
    QFile out(percorso);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
    out.write(ottenuto);
    return;
  }
  QFile in(percorso);
  ASSERT_TRUE(in.open(QIODevice::ReadOnly)) << percorso.toStdString();
  EXPECT_EQ(in.readAll().toStdString(), ottenuto.toStdString());
}

TEST_F(TimbratureDipendente, LeSelezioni) {
  const struct {
    const char* caso;
    Selezioni_Timbrature sel;
    int No_Tim;
    QStringList righe;
  } casi[] = {
      {"solo entrate",
       {.T_EU = QStringLiteral("E"), .Segno = QStringLiteral("=<"), .Id_Ora = QStringLiteral("08:00")},
       0,
       {QStringLiteral("|04/03/2024|07:50:00| |"), QStringLiteral("|          |08:00:00|*|"),
        QStringLiteral("|05/03/2024|08:00:00| |"), QStringLiteral("|07/03/2024|08:00:00| |"),
        QStringLiteral("|12/03/2024|08:00:00| |")}},
      {"solo uscite dopo le 13",
       {.T_EU = QStringLiteral("U"), .Segno = QStringLiteral(">"), .Id_Ora = QStringLiteral("12:59")},
       0,
       {QStringLiteral("|04/03/2024|        | |14:00:00| |     |     |               |    |            |"),
        QStringLiteral("|11/03/2024|        | |13:00:00| |     |PB   |Permesso Breve |    |            |"),
        QStringLiteral("|12/03/2024|        | |14:00:00| |     |     |               |    |            |")}},
      {"telefonate", {.T_EU = QStringLiteral("T")}, 1, {}},
      {"rettifiche contate senza righe", {.T_EU = QStringLiteral("R")}, 0, {}},
      {"uscite giustificate",
       {.Id_Op = QStringLiteral("PB")},
       0,
       {QStringLiteral("|04/03/2024|11:00:00| |11:45:00| |00.45|PB   |Permesso Breve |    |            |"),
        QStringLiteral("|11/03/2024|13:00:00| |08:00:00| |Fine |PB   |Permesso Breve |    |            |")}},
      {"giustificate e solo entrate", {.T_EU = QStringLiteral("E"), .Id_Op = QStringLiteral("PB")}, 1, {}},
      {"giustificate e solo uscite", {.T_EU = QStringLiteral("U"), .Id_Op = QStringLiteral("PB")}, 0, {}},
      {"solo scritture a mano",
       {.Solo_Da_Utente = true, .T_EU = QStringLiteral("E")},
       0,
       {QStringLiteral("|04/03/2024|08:00:00|*|")}},
  };
  for (const auto& c : casi) {
    u.righe.clear();
    s.npag = 0;
    EXPECT_EQ(elenca(c.sel), c.No_Tim) << c.caso;
    EXPECT_EQ(corpo().join(QLatin1Char('\n')).toStdString(), c.righe.join(QLatin1Char('\n')).toStdString())
        << c.caso;
    // The legend follows whenever a punch was counted.
    EXPECT_EQ(!u.righe.isEmpty() && u.righe.last() == QLatin1String(Legenda_Timbrature), c.No_Tim == 0)
        << c.caso;
  }
  EXPECT_TRUE(host().messages().empty()) << host().messageTexts().join(QLatin1Char('|')).toStdString();
}

TEST_F(TimbratureDipendente, SenzaControlliOgniTimbraturaHaIlSuoGiorno) {
  Selezioni_Timbrature sel;
  sel.Stampa_Tutto = true;
  // No other selection applies in this mode.
  sel.T_EU = QStringLiteral("T");
  sel.Segno = QStringLiteral(">");
  sel.Id_Ora = QStringLiteral("23:00");
  s.Dt_In_T = QStringLiteral("20240304");
  s.Dt_Fi_T = QStringLiteral("20240304");
  s.StampatoQualcosa = 0;
  EXPECT_EQ(elenca(sel), 1);
  EXPECT_EQ(corpo(),
            (QStringList{QStringLiteral("|04/03/2024|07:50:00| |"), QStringLiteral("|04/03/2024|08:00:00|*|"),
                         QStringLiteral("|04/03/2024|11:00:00| |"), QStringLiteral("|04/03/2024|11:45:00| |"),
                         QStringLiteral("|04/03/2024|14:00:00| |")}));
  EXPECT_EQ(s.StampatoQualcosa, 1);
  EXPECT_NE(u.righe.last(), QLatin1String(Legenda_Timbrature));
}

TEST_F(TimbratureDipendente, UnDipendenteSenzaTimbratureNonHaRighe) {
  EXPECT_EQ(elenca({}, "930099"), 1);
  // No page, no heading, no legend.
  EXPECT_TRUE(u.righe.isEmpty());
}

}  // namespace timbrature_test
}  // namespace

namespace {
namespace timbrature_test {

// The punch listing by day: every employee of the day under his name, each day on its own page.
class TimbratureGiorno : public TimbratureDipendente {
 protected:
  QString a, b;
  void SetUp() override {
    db().execute(QStringLiteral("INSERT INTO tb_peo_orariom VALUES ('T001', 1, ?)"),
                 {QStringLiteral("Fisso sei ore").leftJustified(36) + QStringLiteral("000nssssss2160")});
    shell::globali(ambiente()).Cod_Mec_Scuola = QStringLiteral("RMIC00100A - IC");
    s.m.Cod_Sede_Orari = QStringLiteral("T001");
    s.Dt_In_T = QStringLiteral("20240304");
    s.Dt_Fi_T = QStringLiteral("20240306");
    platform::db::Recordset rs =
        db().query(QStringLiteral("SELECT fs_dip_id FROM tb_cnl_dip ORDER BY fs_dip_id LIMIT 2"));
    a = rs.text(QStringLiteral("fs_dip_id"));
    rs.moveNext();
    b = rs.text(QStringLiteral("fs_dip_id"));
    const auto timbraId = [&](const QString& id, int giorno, const char* ora, const char* eu) {
      timbra(id.toLatin1().constData(), QDate(2024, 3, giorno), ora, eu, "");
    };
    // The 4th: the second employee's exit never closes the first one's open entry; an id the
    // staff table lacks. The 6th: only a correction.
    timbraId(b, 4, "08:00", "1*");
    timbraId(b, 4, "12:30", "0");
    timbraId(a, 4, "07:00", "1");
    timbraId(a, 4, "13:00", "0");
    timbraId(a, 4, "14:00", "1");
    timbraId(QStringLiteral("999999"), 4, "09:00", "0");
    timbraId(a, 6, "10:00", "2");
  }
  void elencaGiorni(const Selezioni_Timbrature& t, const Verifica_Dipendente& verifica) {
    Selezioni_Intestazione sel = intestazione(t);
    sel.Sce_St = Timbrature_Per_Giorno;
    sel.Dt_Da = QStringLiteral("04/03/2024");
    sel.Dt_A = QStringLiteral("06/03/2024");
    Prepara_Intestazione_X_St_03(s, sel);
    Stampa_Timbrature_x_Giorno(
        ambiente(), s, u, t, [&](const QString& testo) { Premessa_Intestazione(ambiente(), s, sel, testo); },
        verifica);
  }
  QString nome(const QString& id) { return *Leggi_Id_Dipendente(ambiente(), id); }
  // The rows of the days (the frame and the day's title left out).
  QStringList righeGiorni() const { return corpo().filter(QRegularExpression(QStringLiteral("^\\|"))); }
};

TEST_F(TimbratureGiorno, IGiorniDelPeriodoComeLiStampa) {
  host().answerMessage(
      platform::mb::Ok,
      QStringLiteral("Il dipendente <999999> non esiste in anagrafica: le sue timbrature del "
                     "04/03/2024 sono stampate senza nome."));
  QStringList verificati;
  elencaGiorni({}, [&](const QString& id) {
    verificati << id;
    return 0;
  });
  EXPECT_EQ(verificati, (QStringList{a, b, a}));
  const QStringList c = righeGiorni();
  ASSERT_EQ(c.size(), 3) << c.join(QLatin1Char('\n')).toStdString();
  EXPECT_EQ(c[0], QStringLiteral("|") + nome(a).leftJustified(23, QLatin1Char(' '), true) +
                      QStringLiteral("|07:00:00| |13:00:00| |06.00|     |               |    |"));
  EXPECT_EQ(c[1], QStringLiteral("|") + nome(b).leftJustified(23, QLatin1Char(' '), true) +
                      QStringLiteral("|08:00:00|*|12:30:00| |04.30|     |               |    |"));
  EXPECT_EQ(c[2], QStringLiteral(
                      "|                       |        | |09:00:00| |     |     |               |    |"));
  for (const QString& r : c) EXPECT_EQ(r.size(), 80);
  // Two days with something counted, each on its own page and under its own weekday.
  EXPECT_EQ(u.righe.filter(QLatin1String(Legenda_Timbrature)).size(), 2);
  EXPECT_EQ(u.righe.filter(QStringLiteral("TIMBRATURE del  giorno LUN. 04/03/2024")).size(), 1);
  EXPECT_EQ(u.righe.filter(QStringLiteral("TIMBRATURE del  giorno MER. 06/03/2024")).size(), 1);
  EXPECT_EQ(u.righe.filter(QStringLiteral("05/03/2024")).size(), 0);
  EXPECT_EQ(u.righe.count(QStringLiteral("<<PAGINA>>")), 1);
  EXPECT_EQ(s.StampatoQualcosa, 1);

  QByteArray ottenuto;
  // As a text file holds them: a new page writes nothing there.
  for (const QString& r : u.righe)
    if (r != QLatin1String("<<PAGINA>>")) ottenuto += platform::text::toWindows1252(r) + "\r\n";
  const QString percorso = QStringLiteral(BRONDAL_TEST_DATA "/attendance/fogli/timbrature_giorno.txt");
  if (qEnvironmentVariableIsSet("BRONDAL_AGGIORNA_ORO")) {
    QFile out(percorso);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
    out.write(ottenuto);
    return;
  }
  QFile in(percorso);
  ASSERT_TRUE(in.open(QIODevice::ReadOnly)) << percorso.toStdString();
  EXPECT_EQ(in.readAll().toStdString(), ottenuto.toStdString());
}

TEST_F(TimbratureGiorno, IlControlloDelDipendente) {
  host().answerMessage(platform::mb::Ok, QStringLiteral("<999999>"));
  // The second employee is left out; a stop on the first ends his day only.
  elencaGiorni({.T_EU = QStringLiteral("U")}, [&](const QString& id) { return id == b ? 1 : 0; });
  QStringList c = righeGiorni();
  ASSERT_EQ(c.size(), 2) << c.join(QLatin1Char('\n')).toStdString();
  EXPECT_TRUE(c[0].startsWith(QStringLiteral("|") + nome(a).leftJustified(23, QLatin1Char(' '), true) +
                              QStringLiteral("|        | |13:00:00|")));
  EXPECT_TRUE(c[1].startsWith(QStringLiteral("|                       |        | |09:00:00|")));

  // The day ends at the first employee: the punches after his are never reached.
  u.righe.clear();
  elencaGiorni({}, [&](const QString& id) { return id == a ? 2 : 0; });
  EXPECT_TRUE(righeGiorni().isEmpty()) << righeGiorni().join(QLatin1Char('\n')).toStdString();
}

// The days of the period are read together, and each keeps the punches that its own read finds:
// a day column holding a time too is not the day, and a punch of a day outside the period is not
// listed under any of them.
TEST_F(TimbratureGiorno, OgniGiornoHaLeSueTimbratureLetteInsieme) {
  host().answerMessage(platform::mb::Ok, QStringLiteral("<999999>"));
  db().execute(QStringLiteral("INSERT INTO tb_peo_bdgdef VALUES (?, '2024-03-05 10:00:00', ?, '1', '')"),
               {a, QDateTime(QDate(1900, 1, 1), QTime(10, 0))});
  timbra(a.toLatin1().constData(), QDate(2024, 3, 7), "08:00", "1", "");
  timbra(a.toLatin1().constData(), QDate(2024, 3, 7), "09:00", "0", "");
  elencaGiorni({}, [](const QString&) { return 0; });
  const QStringList c = righeGiorni();
  ASSERT_EQ(c.size(), 3) << c.join(QLatin1Char('\n')).toStdString();
  EXPECT_EQ(u.righe.filter(QStringLiteral("05/03/2024")).size(), 0);
  EXPECT_EQ(u.righe.filter(QStringLiteral("07/03/2024")).size(), 0);
  EXPECT_EQ(u.righe.filter(QLatin1String(Legenda_Timbrature)).size(), 2);
}

// An employee with punches on several days has his name on each of them and is checked again each
// day; an id the staff table lacks is told on each of its days.
TEST_F(TimbratureGiorno, NomeEControlloInOgniGiorno) {
  host().answerMessage(platform::mb::Ok,
                       QStringLiteral("<999999> non esiste in anagrafica: le sue timbrature del 04/03/2024"));
  host().answerMessage(platform::mb::Ok,
                       QStringLiteral("<999999> non esiste in anagrafica: le sue timbrature del 05/03/2024"));
  timbra(a.toLatin1().constData(), QDate(2024, 3, 5), "08:00", "1", "");
  timbra(a.toLatin1().constData(), QDate(2024, 3, 5), "12:00", "0", "");
  timbra("999999", QDate(2024, 3, 5), "09:00", "0", "");
  QStringList verificati;
  elencaGiorni({}, [&](const QString& id) {
    verificati << id;
    return 0;
  });
  EXPECT_EQ(verificati, (QStringList{a, b, a, a}));
  const QStringList c = righeGiorni();
  ASSERT_EQ(c.size(), 5) << c.join(QLatin1Char('\n')).toStdString();
  const QString conNome =
      QStringLiteral("|") + nome(a).leftJustified(23, QLatin1Char(' '), true) + QLatin1Char('|');
  EXPECT_EQ(c.filter(QRegularExpression(QStringLiteral("^") + QRegularExpression::escape(conNome))).size(),
            2);
  EXPECT_TRUE(c[3].startsWith(conNome + QStringLiteral("08:00:00| |12:00:00|"))) << c[3].toStdString();
  EXPECT_EQ(c.filter(QRegularExpression(QStringLiteral("^\\| {23}\\|"))).size(), 2);
}

}  // namespace timbrature_test
}  // namespace

namespace {
namespace timbrature_test {

// Inside a run every employee's name comes from one read: an id written in other capitals than the
// staff table's still has its name, as the database's own comparison finds it, a missing first name
// leaves the surname alone, and an id the table lacks is still listed under a blank name and told;
// the pages are those of the same listing outside a run.
TEST_F(TimbratureGiorno, InUnaCorsaINomiSonoQuelliDiFuori) {
  db().execute(
      QStringLiteral("INSERT INTO tb_cnl_dip (fs_dip_id, fs_dip_cogn, fs_dip_nome, fs_dip_doc_ata) VALUES "
                     "('ZQ001', 'VERDI', NULL, 'A')"));
  timbra("zq001", QDate(2024, 3, 5), "08:00", "1", "");
  timbra("zq001", QDate(2024, 3, 5), "12:00", "0", "");
  const auto elencaTutto = [&] {
    u.righe.clear();
    s.Primst = 0;
    host().answerMessage(platform::mb::Ok, QStringLiteral("<999999>"));
    elencaGiorni({}, [](const QString&) { return 0; });
    return u.righe;
  };
  const QStringList fuori = elencaTutto();
  ASSERT_EQ(fuori.filter(QStringLiteral("|VERDI                  |08:00:00|")).size(), 1)
      << fuori.join(QLatin1Char('\n')).toStdString();
  QStringList dentro;
  int letture = 0;
  {
    output::Memo_Letture::Corsa corsa(ambiente());
    const int prima = output::memo_letture(ambiente()).queryEseguite();
    dentro = elencaTutto();
    letture = output::memo_letture(ambiente()).queryEseguite() - prima;
  }
  EXPECT_EQ(dentro, fuori);
  // The names of all, then the missing id on its own.
  EXPECT_EQ(letture, 2);
}

}  // namespace timbrature_test
}  // namespace
