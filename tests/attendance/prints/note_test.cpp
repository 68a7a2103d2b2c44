// The listing of notes, corrections, reports and phone calls: the rows of a note by its length, the
// name once per employee, the calls on two rows, the reports taken in charge, and the selections.

#include "attendance/prints/note.h"
#include "attendance/prints/intestazioni.h"

#include "platform/db/connessione.h"
#include "platform/text/codec.h"
#include "shell/globali.h"
#include "support/ambiente_prova.h"

#include <QDateTime>
#include <QFile>

#include <gtest/gtest.h>

#include <algorithm>
#include <tuple>
#include <vector>

namespace {
namespace note_test {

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

// A text of `n` characters whose every tenth character tells its position: "........10........20".
QString lungo(int n) {
  QString t;
  for (int i = 1; i <= n; ++i)
    t += i % 10 == 0 ? QString::number(i / 10 % 10) : (i % 10 == 1 ? QStringLiteral("a") : QStringLiteral("."));
  return t;
}

// A phone call as the clocks store it: the caller's number, his name, the called number, its name.
QString telefonata() {
  return QStringLiteral("0612345678").leftJustified(20) + QStringLiteral("ROSSI MARIO UFFICIO").leftJustified(70) +
         QStringLiteral("DITTA FORNITURE PULIZIE").leftJustified(60) + QStringLiteral("+39333123456789");
}

class ListatoNote : public support::TestConAmbiente {
 protected:
  Stato_Stampa s;
  Righe_Registrate u;
  platform::db::Connessione& db() { return ambiente().connessione(); }

  void SetUp() override {
    shell::globali(ambiente()).Cod_Mec_Scuola = QStringLiteral("RMIC00100A - IC");
    s.m.Cod_Sede_Orari = QStringLiteral("T001");
    dipendente("940001", "ROSSI", "MARIO");
    dipendente("940002", "VERDI", "LUCIA");
    // ROSSI's notes of March: their punches, kinds and seen marks.
    nota("940001", 4, "08:00:00", "0", "0000", lungo(80), "1");
    nota("940001", 4, "11:00:00", "0", "PB", lungo(81), "0");
    nota("940001", 5, "09:00:00", "2*", "", lungo(160), "X");
    nota("940001", 6, "10:00:00", "3", "", lungo(250), "1", QStringLiteral("940002"));
    nota("940001", 7, "12:00:00", "4", "", telefonata(), "0", {}, QStringLiteral("1"));
    nota("940001", 7, "12:30:00", "4", "", telefonata(), "0", {}, QString());
    nota("940001", 11, "16:00:00", "0", "FM", QStringLiteral("Rientro dalla mensa"), "1");
    nota("940001", 12, "14:00:00", "0*", "", QStringLiteral("  uscita per visita medica  "), {});
    // A note whose punch was deleted, and one outside the period.
    nota("940001", 8, "13:00:00", nullptr, "", QStringLiteral("Timbratura cancellata"), "1");
    nota("940001", 33, "08:00:00", "0", "", QStringLiteral("Di aprile"), "1");
    // VERDI's reports: one that ROSSI took in charge, one that nobody did.
    nota("940002", 5, "07:30:00", "3", "", QStringLiteral("Guasto al terminale dell'ingresso"), "0",
         QStringLiteral("940001"));
    nota("940002", 9, "08:15:00", "3", "", QStringLiteral("Porta del laboratorio aperta"), "1");
  }
  void dipendente(const char* id, const char* cognome, const char* nome) {
    db().execute(QStringLiteral("INSERT INTO tb_cnl_dip (fs_dip_id, fs_dip_cogn, fs_dip_nome, fs_dip_doc_ata) "
                                "VALUES (?, ?, ?, 'A')"),
                 {QString::fromLatin1(id), QString::fromLatin1(cognome), QString::fromLatin1(nome)});
  }
  // A note and (unless `eu` is null) the punch that carries it; day 33 is the 2nd of April.
  void nota(const char* id, int giorno, const char* ora, const char* eu, const char* fn, const QString& testo,
            const QVariant& visto, const QVariant& presa = {}, const QVariant& cellulare = {}) {
    const QDate data = QDate(2024, 3, 1).addDays(giorno - 1);
    const QTime t = QTime::fromString(QString::fromLatin1(ora), QStringLiteral("HH:mm:ss"));
    if (eu != nullptr)
      db().execute(QStringLiteral("INSERT INTO tb_peo_bdgdef VALUES (?, ?, ?, ?, ?)"),
                   {QString::fromLatin1(id), QDateTime(data, QTime(0, 0)), QDateTime(QDate(1900, 1, 1), t),
                    QString::fromLatin1(eu), QString::fromLatin1(fn)});
    db().execute(QStringLiteral("INSERT INTO tb_peo_note_brondal (fs_ora_dip_id, fs_ora_data, fs_ora_ora, "
                                "fs_ora_nota, fs_ora_vist, fs_ora_id_dip_man, fs_ora_flg3) VALUES (?, ?, ?, ?, ?, ?, ?)"),
                 {QString::fromLatin1(id), data.toString(QStringLiteral("yyyy-MM-dd")),
                  QString::fromLatin1(ora) + QStringLiteral(".000"), testo, visto, presa, cellulare});
  }
  // What the run does: the employees in surname order (only the surname typed, when there is one),
  // the headings while nothing is printed, each employee's notes.
  int elenca(Selezioni_Note sel) {
    Selezioni_Intestazione intestazione;
    intestazione.Sce_St = Note_Rettifiche;
    intestazione.Dt_Da = QStringLiteral("01/03/2024");
    intestazione.Dt_A = QStringLiteral("31/03/2024");
    intestazione.T_EU = sel.timbrature.T_EU;
    intestazione.Cod_In = sel.Cod_In;
    int PrRiga = 0;
    s.npag = 0;
    s.Cr = 0;
    for (const auto& [cognome, nome, id] : {std::tuple{"ROSSI", "MARIO", "940001"}, {"VERDI", "LUCIA", "940002"}}) {
      if (!sel.Cod_In.isEmpty() && sel.Cod_In != QLatin1String(cognome)) continue;
      if (PrRiga == 0) {
        Prepara_Intestazione_X_St_04(s);
        s.Cr = 0;
        Premessa_Intestazione(ambiente(), s, intestazione, QString());
      }
      sel.fs_dip_cogn = QString::fromLatin1(cognome);
      sel.fs_dip_nome = QString::fromLatin1(nome);
      Esamina_Presenze_x_Stampa_4(ambiente(), s, u, sel, PrRiga, QString::fromLatin1(id),
                                  QStringLiteral("2024-03-01"), QStringLiteral("2024-03-31"));
    }
    return PrRiga;
  }
  // The body rows only.
  QStringList corpo() const {
    QStringList r;
    for (const QString& riga : u.righe)
      if (std::find(s.Righe_Intestazione.begin(), s.Righe_Intestazione.end(), riga) ==
              s.Righe_Intestazione.end() &&
          riga != QLatin1String("<<PAGINA>>"))
        r << riga;
    return r;
  }
  // The first row of each note: its kind, seen mark, day and time.
  QStringList note() const {
    QStringList r;
    for (const QString& riga : corpo())
      if (!riga.mid(37, 8).trimmed().isEmpty()) r << riga.mid(1, 1) + riga.mid(3, 1) + riga.mid(26, 19);
    return r;
  }
};

TEST_F(ListatoNote, IlListatoDelMeseComeLoStampa) {
  EXPECT_EQ(elenca({}), 8);
  EXPECT_TRUE(host().messages().empty()) << host().messageTexts().join(QLatin1Char('|')).toStdString();
  const QStringList c = corpo();
  // 80 characters take one row, 81 two (the second with one character), 160 two full rows, 250
  // three rows without the last ten characters.
  ASSERT_EQ(c.size(), 1 + 2 + 2 + 3 + 1 + 1 + 1 + 1);
  for (const QString& riga : c) EXPECT_EQ(riga.size(), 127) << riga.toStdString();
  const QString seguito = QStringLiteral("| | |                    |          |        |");
  EXPECT_EQ(c[0], QStringLiteral("|U|V|ROSSI MARIO         |04/03/2024|08:00:00|") + lungo(80) + QLatin1Char('|'));
  EXPECT_EQ(c[1], QStringLiteral("|U| |                    |04/03/2024|11:00:00|") + lungo(80) + QLatin1Char('|'));
  EXPECT_EQ(c[2], seguito + lungo(81).mid(80).leftJustified(80) + QLatin1Char('|'));
  // A seen mark other than 1 and 0 is a blank.
  EXPECT_EQ(c[3].left(5), QStringLiteral("|R| |"));
  EXPECT_EQ(c[4], seguito + lungo(160).mid(80) + QLatin1Char('|'));
  EXPECT_EQ(c[7], seguito + lungo(240).mid(160) + QLatin1Char('|'));
  // The note's text without its outer blanks; the next employee's name on his first note.
  EXPECT_EQ(c[9].mid(46), QStringLiteral("uscita per visita medica").leftJustified(80) + QLatin1Char('|'));
  EXPECT_EQ(c[10].left(26), QStringLiteral("|N| |VERDI LUCIA         |"));

  QByteArray ottenuto;
  for (const QString& r : u.righe) ottenuto += platform::text::toWindows1252(r) + "\r\n";
  const QString percorso = QStringLiteral(BRONDAL_TEST_DATA "/attendance/fogli/note.txt");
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

TEST_F(ListatoNote, LeTelefonateSuDueRighe) {
  Selezioni_Note sel;
  sel.timbrature.T_EU = QStringLiteral("T");
  EXPECT_EQ(elenca(sel), 2);
  const QStringList c = corpo();
  ASSERT_EQ(c.size(), 4);
  EXPECT_EQ(c[0], QStringLiteral("|T| |ROSSI MARIO         |07/03/2024|12:00:00|Da  :0612345678     ROSSI MARIO "
                                 "UFFICIO") +
                      QString(41, QLatin1Char(' ')) + QLatin1Char('|'));
  EXPECT_EQ(c[1], QStringLiteral("| | |                    |          |        |Per :+39333123456789DITTA FORNITURE "
                                 "PULIZIE") +
                      QString(37, QLatin1Char(' ')) + QLatin1Char('|'));
  for (const QString& riga : c) EXPECT_EQ(riga.size(), 127) << riga.toStdString();
  // Only the calls to a mobile with "Solo Da Utente".
  u.righe.clear();
  sel.timbrature.Solo_Da_Utente = true;
  EXPECT_EQ(elenca(sel), 1);
  EXPECT_EQ(note(), QStringList{QStringLiteral("T 07/03/2024|12:00:00")});
}

TEST_F(ListatoNote, LeSelezioni) {
  const struct {
    const char* caso;
    const char* T_EU = "";
    const char* Id_Op = "";
    bool Solo_Da_Utente = false;
    const char* Segno = "";
    const char* Id_Ora = "";
    bool No_Prese_In_Carico = false;
    const char* Filtro_su_Nota = "";
    std::vector<const char*> note;
  } casi[] = {
      {.caso = "nessuna",
       .note = {"UV04/03/2024|08:00:00", "U 04/03/2024|11:00:00", "R 05/03/2024|09:00:00", "NV06/03/2024|10:00:00",
                "UV11/03/2024|16:00:00", "U 12/03/2024|14:00:00", "N 05/03/2024|07:30:00", "NV09/03/2024|08:15:00"}},
      {.caso = "uscite",
       .T_EU = "U",
       .note = {"UV04/03/2024|08:00:00", "U 04/03/2024|11:00:00", "UV11/03/2024|16:00:00", "U 12/03/2024|14:00:00"}},
      // A note whose punch has no code passes whatever code is asked for.
      {.caso = "codice PB",
       .Id_Op = "PB",
       .note = {"UV04/03/2024|08:00:00", "U 04/03/2024|11:00:00", "R 05/03/2024|09:00:00", "NV06/03/2024|10:00:00",
                "U 12/03/2024|14:00:00", "N 05/03/2024|07:30:00", "NV09/03/2024|08:15:00"}},
      {.caso = "scritte a mano", .Solo_Da_Utente = true, .note = {"R 05/03/2024|09:00:00", "U 12/03/2024|14:00:00"}},
      {.caso = "dopo le 11",
       .Segno = ">",
       .Id_Ora = "11:00",
       .note = {"UV11/03/2024|16:00:00", "U 12/03/2024|14:00:00"}},
      {.caso = "fino alle 8",
       .Segno = "=<",
       .Id_Ora = "08:00",
       .note = {"UV04/03/2024|08:00:00", "N 05/03/2024|07:30:00"}},
      {.caso = "segnalazioni non prese in carico",
       .T_EU = "N",
       .No_Prese_In_Carico = true,
       .note = {"NV09/03/2024|08:15:00"}},
      // The search field holds capitals; the note is stored in small letters.
      {.caso = "testo cercato", .Filtro_su_Nota = "VISITA MEDICA", .note = {"U 12/03/2024|14:00:00"}},
  };
  for (const auto& c : casi) {
    Selezioni_Note sel;
    sel.timbrature.T_EU = QString::fromLatin1(c.T_EU);
    sel.timbrature.Id_Op = QString::fromLatin1(c.Id_Op);
    sel.timbrature.Solo_Da_Utente = c.Solo_Da_Utente;
    sel.timbrature.Segno = QString::fromLatin1(c.Segno);
    sel.timbrature.Id_Ora = QString::fromLatin1(c.Id_Ora);
    sel.No_Prese_In_Carico = c.No_Prese_In_Carico;
    sel.Filtro_su_Nota = QString::fromLatin1(c.Filtro_su_Nota);
    QStringList attese;
    for (const char* n : c.note) attese << QString::fromLatin1(n);
    u.righe.clear();
    EXPECT_EQ(elenca(sel), attese.size()) << c.caso;
    EXPECT_EQ(note().join(QLatin1Char('\n')).toStdString(), attese.join(QLatin1Char('\n')).toStdString()) << c.caso;
  }
  EXPECT_TRUE(host().messages().empty()) << host().messageTexts().join(QLatin1Char('|')).toStdString();
}

TEST_F(ListatoNote, LeSegnalazioniPreseInCaricoDaUnDipendente) {
  Selezioni_Note sel;
  sel.timbrature.T_EU = QStringLiteral("N");
  sel.Cod_In = QStringLiteral("ROSSI");
  // His own report with no name (a surname is typed), then the report he took in charge, headed by
  // who made it, with no selection applied to it.
  sel.timbrature.Segno = QStringLiteral(">");
  sel.timbrature.Id_Ora = QStringLiteral("09:00");
  EXPECT_EQ(elenca(sel), 2);
  const QStringList c = corpo();
  ASSERT_EQ(c.size(), 4);
  EXPECT_EQ(c[0].left(46), QStringLiteral("|N|V|                    |06/03/2024|10:00:00|"));
  EXPECT_EQ(c[3], QStringLiteral("|N| |Segn.di VERDI LUCIA |05/03/2024|07:30:00|") +
                      QStringLiteral("Guasto al terminale dell'ingresso").leftJustified(80) + QLatin1Char('|'));
}

TEST_F(ListatoNote, IlSegnalanteCheNonEsistePiu) {
  db().execute(QStringLiteral("DELETE FROM tb_cnl_dip WHERE fs_dip_id = '940002'"));
  host().answerMessage(platform::mb::Ok, QStringLiteral("Leggi_Id_Dip_x_Note"));
  Selezioni_Note sel;
  sel.timbrature.T_EU = QStringLiteral("N");
  sel.Cod_In = QStringLiteral("ROSSI");
  EXPECT_EQ(elenca(sel), 2);
  ASSERT_EQ(host().messages().size(), 1u);
  EXPECT_TRUE(host().messages()[0].text.contains(QStringLiteral("Leggi_Id_Dip_x_Note")));
  EXPECT_EQ(corpo().last().left(26), QStringLiteral("|N| |Segn.di             |"));
}

TEST_F(ListatoNote, LaTimbraturaDiUnaNota) {
  int flag = -1;
  QString tipo, codice;
  Leggi_Id_su_tb_peo_bdgdef(ambiente(), flag, QStringLiteral("940001"), QStringLiteral("2024-03-04"),
                            QStringLiteral("11:00:00.000"), tipo, codice);
  EXPECT_EQ(flag, 0);
  EXPECT_EQ(tipo, QStringLiteral("0"));
  EXPECT_EQ(codice, QStringLiteral("PB"));
  // "0000" is no code.
  Leggi_Id_su_tb_peo_bdgdef(ambiente(), flag, QStringLiteral("940001"), QStringLiteral("2024-03-04"),
                            QStringLiteral("08:00:00.000"), tipo, codice);
  EXPECT_EQ(flag, 0);
  EXPECT_EQ(codice, QString());
  // Not found: no message.
  Leggi_Id_su_tb_peo_bdgdef(ambiente(), flag, QStringLiteral("940001"), QStringLiteral("2024-03-08"),
                            QStringLiteral("13:00:00.000"), tipo, codice);
  EXPECT_EQ(flag, 1);
  EXPECT_TRUE(host().messages().empty());
  // A day that cannot be read is told and counts as not found.
  host().answerMessage(platform::mb::Ok, QStringLiteral("Leggi_Id_su_tb_peo_bdgdef"));
  Leggi_Id_su_tb_peo_bdgdef(ambiente(), flag, QStringLiteral("940001"), QStringLiteral("2024-13-40"),
                            QStringLiteral("13:00:00.000"), tipo, codice);
  EXPECT_EQ(flag, 1);
  EXPECT_EQ(host().messages().size(), 1u);
}

}  // namespace note_test
}  // namespace
