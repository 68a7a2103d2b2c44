// The EMENS whole-year summary of three employees (full time only, part time with accessory pay,
// an outsider only): the listing's lines and the summary file against golden files, the file's
// layout checked apart, and the CUD rows it leaves, read back.

#include "prova_elenco.h"

#include "returns/monthly/riepilogo_emens.h"

#include <QSqlError>
#include <QSqlQuery>

namespace prova_elenco {

namespace {

namespace mb = platform::mb;
using namespace returns::monthly;

// Compares the bytes produced with the golden file of that name. The ASSERT macros leave only this
// helper, not the test that called it, so a golden file that cannot be opened fails the test while
// its later checks still run.
void confrontaFileOro(const QString& nome, const QByteArray& ottenuto) {
  const QString cartella = QStringLiteral(BRONDAL_TEST_DATA "/returns/emens");
  const QString percorso = cartella + QLatin1Char('/') + nome;
  // Rewrites the golden file instead of comparing, so a run with this variable set accepts
  // whatever output it gets. Presence alone counts: an empty value or 0 switches it on too.
  if (qEnvironmentVariableIsSet("BRONDAL_AGGIORNA_ORO")) {
    QDir().mkpath(cartella);
    QFile out(percorso);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
    out.write(ottenuto);
    return;
  }
  QFile in(percorso);
  ASSERT_TRUE(in.open(QIODevice::ReadOnly)) << percorso.toStdString();
  EXPECT_EQ(in.readAll(), ottenuto) << nome.toStdString();
}

class RiepilogoEmens : public TestElenco {
 protected:
  void SetUp() override {
    TestElenco::SetUp();
    esegui(QStringLiteral(
        "INSERT INTO tb_cnl_dip (fs_dip_id, fs_dip_cogn, fs_dip_nome) VALUES ('990001', 'ROSSI', "
        "'MARIO'), ('990002', 'BIANCHI', 'ANNA'), ('990003', 'VERDI', 'LUCA')"));
    // These two get the heading row of the CUD section; 990002 goes without it, so that the test
    // can see it reported and left with no rows. The values are positional and depend on the
    // table's column order.
    for (const char* dip : {"990001", "990003"})
      esegui(QStringLiteral(
                 "INSERT INTO tb_sti_st_mod VALUES ('%1', '9901', '2023', '2023', '12', '9999', '0001', "
                 "'0002', '0001', '0000', '0016', 'DATI PREVIDENZIALI ED ASSISTENZIALI INPS')")
                 .arg(QString::fromLatin1(dip)));
    // A row of someone else, which must not move.
    esegui(QStringLiteral(
        "INSERT INTO tb_sti_st_mod VALUES ('990009', '9901', '2023', '2023', '12', '9999', '0001', "
        "'0002', '0002', '0159', '0001', '5')"));
    scelte.Tipo_Rilevazione = returns::Rilevazione_Emens;
    scelte.Riepilogo = true;
    scelte.Anno_Ril = QStringLiteral("2023");
    scelte.Anno_Sel = QStringLiteral("2023");
    scelte.Mese_Ril = QStringLiteral("13");
    contesto.Cud.Ok_Cud = true;
    contesto.Cud.Anno_Sel = QStringLiteral("2023");
    contesto.Cud.Parametri_Generali = QStringLiteral("9901      000123    ");
    contesto.Cud.Titolo = kTitolo;
    contesto.Path_Files = cartella(QStringLiteral("export"));
  }

  // Full time in every month.
  static Vettori_Emens tempoPieno() {
    Vettori_Emens v;
    Erase_Vettori(v);
    // Index 0 is full time, 1 part time, 2 accessory pay and 3 the outsider. Contributi_Emens has
    // a further place, 4, for an amount kept apart from the four kinds: the file prints it as the
    // third amount of a group.
    v.Imponibili_Emens[0] = 24000.5;
    v.Contributi_Emens[0] = 5664.12;
    v.Contributi_Emens[4] = 2208.05;
    // One flag a month, January first, so position 3 is March.
    v.Mesi_Emens[0] = QStringLiteral("111111111111");
    v.Orario_Emens[0] = 312;
    return v;
  }
  // Part time from March to December, accessory pay in June and July, no accessory position.
  static Vettori_Emens tempoParziale() {
    Vettori_Emens v;
    Erase_Vettori(v);
    v.Imponibili_Emens[1] = 9000;
    v.Contributi_Emens[1] = 2124;
    v.Mesi_Emens[1] = QStringLiteral("001111111111");
    v.Imponibili_Emens[2] = 450.25;
    v.Contributi_Emens[2] = 106.26;
    v.Mesi_Emens[2] = QStringLiteral("000001100000");
    v.Contributi_Emens[4] = 828;
    v.Orario_Emens[1] = 200;
    return v;
  }
  // An outsider paid in three months.
  static Vettori_Emens estraneo() {
    Vettori_Emens v;
    Erase_Vettori(v);
    v.Imponibili_Emens[3] = 1500;
    v.Contributi_Emens[3] = 354;
    v.Contributi_Emens[4] = 138;
    v.Mesi_Emens[3] = QStringLiteral("100100100000");
    return v;
  }

  // Turns each row of one employee into "month,group,stbcam,scam=value". The ORDER BY lets the
  // tests compare whole lists whatever order the rows were inserted in.
  QStringList cud(const char* dip) {
    QStringList r;
    platform::db::Recordset rs = ambiente().connessione().query(
        QStringLiteral(
            "SELECT * FROM tb_sti_st_mod WHERE fs_stm_dip_id = ? ORDER BY fs_stm_gru, fs_stm_stbcam_id, "
            "fs_stm_scam"),
        {QString::fromLatin1(dip)});
    for (; !rs.eof(); rs.moveNext())
      r << rs.text(QStringLiteral("fs_stm_mese")) + QLatin1Char(',') + rs.text(QStringLiteral("fs_stm_gru")) +
               QLatin1Char(',') + rs.text(QStringLiteral("fs_stm_stbcam_id")) + QLatin1Char(',') +
               rs.text(QStringLiteral("fs_stm_scam")) + QLatin1Char('=') +
               rs.text(QStringLiteral("fs_stm_cam_s"));
    return r;
  }
  // Snapshot of all four employees' rows, taken before and after a call that must leave the table
  // as it was.
  QStringList tutte() {
    QStringList r;
    for (const char* d : {"990001", "990002", "990003", "990009"}) r << cud(d);
    return r;
  }

  Contesto_Riepilogo_Emens contesto;
  // Changed by the call it is passed to: "13", the whole year, comes back as "12", and the next
  // employees of the same run start from that.
  QString mese = QStringLiteral("13");
};

// Builds the twelve expected month rows, with the month as the four-digit last key. The valori
// string must hold twelve characters: with "000000001000" for "0016", the ninth row is
// "12,0002,0016,0009=1" and the others end in 0.
QStringList mesiCud(const char* stbcam, const char* valori) {
  QStringList r;
  for (int m = 1; m <= 12; ++m)
    r << QStringLiteral("12,0002,%1,%2=%3")
             .arg(QString::fromLatin1(stbcam))
             .arg(m, 4, 10, QLatin1Char('0'))
             .arg(QChar::fromLatin1(valori[m - 1]));
  return r;
}

}  // namespace

TEST_F(RiepilogoEmens, TreDipendentiSuElencoFileECud) {
  const QString elenco = cartella(QStringLiteral("elenco")) + QStringLiteral("Stampa_EMENS.txt");
  apri(output::Dispositivo_File, elenco);
  returns::PreparaIntestazione(ambiente(), scelte, stato);
  // Taken before any summary runs, so that the last comparison shows whether the calls touched
  // another employee's row.
  const QStringList estranei = cud("990009");

  Vettori_Emens a = tempoPieno();
  Controlli_Su_Emens(a, QString());
  EXPECT_TRUE(Stampa_Riepilogo_Emens(ambiente(), scelte, stato, contesto, mese, QStringLiteral("990001"), a));
  EXPECT_EQ(mese, QStringLiteral("12"));

  Vettori_Emens b = tempoParziale();
  // Ten blanks count as no accessory position, so the accessory pay is merged before printing:
  // 9000 + 450.25 = 9450.25 and 2124 + 106.26 = 2230.26.
  Controlli_Su_Emens(b, QStringLiteral("          "));
  // The answer has to be queued before the call that shows the message. An employee without the
  // CUD section is only reported: the call still returns true and the summary file still gets its
  // line.
  host().answerMessage(mb::Ok, QStringLiteral("Non esiste il Cud 2023 per il dipendente BIANCHI ANNA"));
  EXPECT_TRUE(Stampa_Riepilogo_Emens(ambiente(), scelte, stato, contesto, mese, QStringLiteral("990002"), b));

  Vettori_Emens c = estraneo();
  Controlli_Su_Emens(c, QString());
  EXPECT_TRUE(Stampa_Riepilogo_Emens(ambiente(), scelte, stato, contesto, mese, QStringLiteral("990003"), c));
  stato.PrRiga = 3;
  host().answerMessage(mb::Ok, QStringLiteral("Elaborazione terminata"));
  returns::Chiudi_dispositivo(ambiente(), scelte, stato);

  confrontaFileOro(QStringLiteral("elenco_riepilogo.txt"), leggiFile(elenco));
  const QByteArray riepilogo = leggiFile(contesto.Path_Files + QStringLiteral("EMENS/RIEPIL_EMENS_2023.txt"));
  confrontaFileOro(QStringLiteral("RIEPIL_EMENS_2023.txt"), riepilogo);

  // The summary file's layout, checked apart: CR LF, the id in ten, groups of 43 each beginning
  // with the kind and ending with twelve month flags.
  const QList<QByteArray> linee = riepilogo.split('\n');
  // Three lines each ending in a newline split into four pieces, the last one empty. ASSERT is
  // needed because the loop below indexes the pieces.
  ASSERT_EQ(linee.size(), 4);
  EXPECT_TRUE(linee.last().isEmpty());
  const char* ids[] = {"    990001", "    990002", "    990003"};
  const char* tipi[] = {"0", "1", "3"};
  for (int i = 0; i < 3; ++i) {
    QByteArray l = linee[i];
    ASSERT_TRUE(l.endsWith('\r'));
    l.chop(1);
    EXPECT_EQ(l.left(10), QByteArray(ids[i]));
    // A group is 1 character of kind, three amounts of 10 and 12 flags, 43 in all. The remainder
    // is checked first because the division below would hide a few stray characters.
    ASSERT_EQ((l.size() - 10) % 43, 0) << l.constData();
    ASSERT_EQ((l.size() - 10) / 43, 1) << l.constData();
    const QByteArray gruppo = l.mid(10, 43);
    EXPECT_EQ(gruppo.left(1), QByteArray(tipi[i]));
    for (char f : gruppo.right(12)) EXPECT_TRUE(f == '0' || f == '1') << gruppo.constData();
  }
  // The part-time employee's group: the accessory pay joined it, its months went under full time.
  EXPECT_EQ(linee[1].mid(10, 43), QByteArray("1  9.450,25  2.230,26    828,00001111111111"));

  // CUD rows: full time every month, the outsider's "0159" "0"; nothing for the employee without
  // the section, nothing moved for anyone else.
  QStringList attesi{QStringLiteral("12,0001,0000,0016=DATI PREVIDENZIALI ED ASSISTENZIALI INPS"),
                     QStringLiteral("12,0002,0015,0001=1")};
  // A "1" here marks a month that is not covered, the reverse of Mesi_Emens, so a full year gives
  // twelve zeros.
  attesi << mesiCud("0016", "000000000000");
  attesi << QStringLiteral("12,0002,0054,0001=0") << QStringLiteral("12,0002,0157,0001=0")
         << QStringLiteral("12,0002,0158,0001=1") << QStringLiteral("12,0002,0159,0001=24000,5");
  EXPECT_EQ(cud("990001"), attesi) << cud("990001").join(QLatin1Char('\n')).toStdString();
  EXPECT_TRUE(cud("990002").isEmpty());
  // Both "0060" and "0062" hold 354 + 138 = 492, while "0061" holds the 138 alone.
  QStringList outsider{QStringLiteral("12,0001,0000,0016=DATI PREVIDENZIALI ED ASSISTENZIALI INPS"),
                       QStringLiteral("12,0002,0059,0001=1500"),
                       QStringLiteral("12,0002,0060,0001=492"),
                       QStringLiteral("12,0002,0061,0001=138"),
                       QStringLiteral("12,0002,0062,0001=492"),
                       QStringLiteral("12,0002,0159,0001=0")};
  // Reverse of the paid months again: "100100100000" becomes "011011011111".
  outsider << mesiCud("0161", "011011011111");
  EXPECT_EQ(cud("990003"), outsider) << cud("990003").join(QLatin1Char('\n')).toStdString();
  EXPECT_EQ(cud("990009"), estranei);
  // One message for the employee without the section and one at closing; the other two employees
  // raise none.
  EXPECT_EQ(host().messages().size(), 2u);
}

TEST_F(RiepilogoEmens, UnMeseMancanteENessunaRetribuzione) {
  contesto.Path_Files = cartella(QStringLiteral("altro"));
  apri(output::Dispositivo_File, cartella(QStringLiteral("e")) + QStringLiteral("e.txt"));
  returns::PreparaIntestazione(ambiente(), scelte, stato);
  Vettori_Emens a = tempoPieno();
  // September is the only month not covered. Controlli_Su_Emens is not called, since there is no
  // part-time or accessory pay to merge.
  a.Mesi_Emens[0] = QStringLiteral("111111110111");
  EXPECT_TRUE(Stampa_Riepilogo_Emens(ambiente(), scelte, stato, contesto, mese, QStringLiteral("990001"), a));
  QStringList attesi{QStringLiteral("12,0001,0000,0016=DATI PREVIDENZIALI ED ASSISTENZIALI INPS")};
  attesi << mesiCud("0016", "000000001000");
  attesi << QStringLiteral("12,0002,0054,0001=0") << QStringLiteral("12,0002,0157,0001=0")
         << QStringLiteral("12,0002,0158,0001=1") << QStringLiteral("12,0002,0159,0001=24000,5");
  EXPECT_EQ(cud("990001"), attesi) << cud("990001").join(QLatin1Char('\n')).toStdString();
  // No pay at all: no line, no rows.
  const QStringList prima = tutte();
  Vettori_Emens vuoto;
  Erase_Vettori(vuoto);
  EXPECT_TRUE(
      Stampa_Riepilogo_Emens(ambiente(), scelte, stato, contesto, mese, QStringLiteral("990003"), vuoto));
  EXPECT_EQ(tutte(), prima);
  // One newline means one line, that of 990001.
  EXPECT_EQ(leggiFile(contesto.Path_Files + QStringLiteral("EMENS/RIEPIL_EMENS_2023.txt")).count('\n'), 1);
}

TEST_F(RiepilogoEmens, UnInserimentoCheFallisceAnnullaLaSezione) {
  apri(output::Dispositivo_File, cartella(QStringLiteral("e")) + QStringLiteral("e.txt"));
  returns::PreparaIntestazione(ambiente(), scelte, stato);
  // Makes the insert of the "0159" row fail while other rows are accepted. It is created after
  // SetUp, which itself inserts such a row for 990009. RAISE(ABORT) undoes only the failing
  // statement, so rows inserted earlier in the section go away only if the code rolls them back.
  QSqlQuery q(ambiente().connessione().database());
  ASSERT_TRUE(
      q.exec(QStringLiteral("CREATE TRIGGER guasto BEFORE INSERT ON tb_sti_st_mod WHEN "
                            "NEW.fs_stm_stbcam_id = '0159' BEGIN SELECT RAISE(ABORT, 'guasto'); END")))
      << q.lastError().text().toStdString();
  const QStringList prima = tutte();
  // The failure is told in a message carrying the routine's name, and the call returns true all
  // the same.
  host().answerMessage(mb::Ok, QStringLiteral("Stampa_Riepilogo_Emens"));
  Vettori_Emens a = tempoPieno();
  EXPECT_TRUE(Stampa_Riepilogo_Emens(ambiente(), scelte, stato, contesto, mese, QStringLiteral("990001"), a));
  EXPECT_EQ(tutte(), prima);
  EXPECT_EQ(host().messages().size(), 1u);
}

TEST(ControlliEmens, Casi) {
  // Pay, days and expected pay by kind; mesiPieno and mesiAccessori are the flags expected at
  // indexes 0 and 2 afterwards.
  struct Caso {
    std::array<double, 3> imponibili;
    std::array<double, 2> giorni;
    const char* posizione;
    std::array<double, 3> attesi;
    const char* mesiPieno;
    const char* mesiAccessori;
  };
  // Part-time pay moves to full time when the full-time days are at least as many: 10 against 10
  // gives 100 + 50 = 150 at index 0, 5 against 10 gives it at index 1. The month flags do not
  // follow that move; only merged accessory pay changes them.
  const Caso casi[] = {
      // Full and part time with equal days: all full time.
      {{100, 50, 0}, {10, 10}, "X", {150, 0, 0}, "100000000000", "000001000000"},
      // Fewer full-time days: all part time.
      {{100, 50, 0}, {5, 10}, "X", {0, 150, 0}, "100000000000", "000001000000"},
      // Accessory pay with an accessory position: on its own.
      {{100, 0, 30}, {10, 0}, "1234567890", {100, 0, 30}, "100000000000", "000001000000"},
      // Without one: joins the pay there is, its months under full time.
      {{0, 50, 30}, {0, 10}, "   ", {0, 80, 0}, "100001000000", ""},
      {{100, 0, 30}, {10, 0}, "", {130, 0, 0}, "100001000000", ""},
      // Accessory pay alone: stays.
      {{0, 0, 30}, {0, 0}, "", {0, 0, 30}, "100000000000", "000001000000"},
  };
  for (const Caso& c : casi) {
    Vettori_Emens v;
    Erase_Vettori(v);
    for (std::size_t i = 0; i < 3; ++i) {
      v.Imponibili_Emens[i] = c.imponibili[i];
      // Contributions are a tenth of the pay, so one list of expected values checks that both
      // arrays are merged alike: 50 + 30 = 80 and 5 + 3 = 8.
      v.Contributi_Emens[i] = c.imponibili[i] / 10;
    }
    v.Orario_Emens[0] = c.giorni[0];
    v.Orario_Emens[1] = c.giorni[1];
    // Set in every case, even with no full-time pay. Merging the accessory months adds June to
    // January, "100001000000", and leaves index 2 an empty string, not twelve zeros.
    v.Mesi_Emens[0] = QStringLiteral("100000000000");
    v.Mesi_Emens[2] = QStringLiteral("000001000000");
    Controlli_Su_Emens(v, QString::fromLatin1(c.posizione));
    for (std::size_t i = 0; i < 3; ++i) {
      EXPECT_EQ(v.Imponibili_Emens[i], c.attesi[i]) << i;
      EXPECT_DOUBLE_EQ(v.Contributi_Emens[i], c.attesi[i] / 10) << i;
    }
    EXPECT_EQ(v.Mesi_Emens[0], QString::fromLatin1(c.mesiPieno));
    EXPECT_EQ(v.Mesi_Emens[2], QString::fromLatin1(c.mesiAccessori));
  }
}

}  // namespace prova_elenco
