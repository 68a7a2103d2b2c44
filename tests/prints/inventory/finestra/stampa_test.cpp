// The inventory print on the demo schools: the built-in prints against their golden previews, the
// selections against the database, the two corrections written back, the summary and the checks.

#include "prova_inventario.h"

#include "platform/db/connessione.h"
#include "platform/db/transaction_scope.h"
#include "prints/inventory/query_beni.h"

#include <QSqlError>
#include <QSqlQuery>

#include <algorithm>
#include <functional>
#include <string_view>
#include <vector>

namespace prova_inventario {

class StampaInventario : public ProvaInventario {
 protected:
  // The statement of a trigger by which the host refuses the rate of item `numero` of school 0001's
  // inventory 01.
  static QString rifiutaAliquota(qlonglong numero) {
    return QStringLiteral(
               "CREATE TRIGGER rifiuta_aliquota BEFORE UPDATE OF fn_inv_iva ON tb_mag_inv WHEN "
               "OLD.fs_inv_sc = '0001' AND OLD.fs_inv_quale = '01' AND OLD.fn_inv_num = %1 BEGIN "
               "SELECT RAISE(ABORT, 'aliquota rifiutata'); END")
        .arg(numero);
  }

  // School 0001's inventory 01 printed with every message answered Ok: the item numbers printed and
  // the messages the print told.
  struct Stampa_Con_Messaggi {
    QStringList numeri;
    std::vector<support::ScriptedHost::Message> detti;
  };
  Stampa_Con_Messaggi stampaInventario01() {
    QVMASTIN& f = apriScuola(QStringLiteral("0001"));
    scegli(f.Inv_Sel(0), QStringLiteral("01"));
    host().answerAnyMessage([](const support::ScriptedHost::Message&) { return mb::Ok; });
    const std::size_t prima = host().messages().size();
    Stampa_Con_Messaggi s;
    s.numeri = numeriStampati(f);
    s.detti.assign(host().messages().begin() + std::ptrdiff_t(prima), host().messages().end());
    return s;
  }
};

TEST_F(StampaInventario, LeStampePredefiniteControOro) {
  const struct {
    const char* caso;
    const char* scuola;
    int stampa;
    int stato;
    const char* inventario;  // nullptr: the school's current one
  } casi[] = {
      {"elenco_istituto", "0001", 0, 0, nullptr},
      {"discarico_istituto", "0001", 1, 0, "02"},
      {"scaricati_seconda", "0002", 1, 2, "01"},
  };
  for (const auto& c : casi) {
    QVMASTIN& f = apriScuola(QString::fromLatin1(c.scuola));
    if (c.inventario != nullptr) scegli(f.Inv_Sel(0), QString::fromLatin1(c.inventario));
    scegliStampa(f, c.stampa);
    f.Tp_sce.setListIndex(c.stato);
    const qsizetype prima = host().messageTexts().size();
    const QStringList righe = stampaVideo(f);
    EXPECT_EQ(host().messageTexts().mid(prima), QStringList()) << c.caso;
    ASSERT_GT(righe.size(), 10) << c.caso;
    confrontaOro(QString::fromLatin1(c.caso), righe);
    host().closeForm(f);
  }
}

TEST_F(StampaInventario, LeSelezioniStampanoINumeriDelDatabase) {
  const QString base =
      QStringLiteral("SELECT fn_inv_num FROM tb_mag_inv i WHERE fs_inv_sc = ? AND fs_inv_quale = ? AND ");
  const struct {
    const char* nome;
    const char* scuola;
    const char* inventario;
    std::function<void(QVMASTIN&)> scelte;
    const char* dove;  // the condition of the expected rows
  } casi[] = {
      {"tutti", "0001", "01", [](QVMASTIN&) {}, "fs_inv_carscar = 'E'"},
      {"in carico", "0001", "01", [](QVMASTIN& f) { f.Tp_sce.setListIndex(1); },
       "fs_inv_carscar = 'E' AND fs_inv_sc_sn = 'N'"},
      {"scaricati", "0001", "01", [](QVMASTIN& f) { f.Tp_sce.setListIndex(2); }, "fs_inv_carscar = 'U'"},
      {"passati", "0001", "01", [](QVMASTIN& f) { f.Tp_sce.setListIndex(3); },
       "fs_inv_carscar = 'E' AND fs_inv_sc_sn = 'S' AND NOT EXISTS (SELECT 1 FROM tb_mag_inv u WHERE "
       "u.fs_inv_sc = i.fs_inv_sc AND u.fs_inv_quale = i.fs_inv_quale AND u.fn_inv_num = i.fn_inv_num AND "
       "u.fs_inv_carscar = 'U')"},
      {"dal 10 al 20", "0001", "01",
       [](QVMASTIN& f) {
         f.Da_N.setText(QStringLiteral("10"));
         f.Ad_N.setText(QStringLiteral("20"));
       },
       "fs_inv_carscar = 'E' AND fn_inv_num BETWEEN 10 AND 20"},
      {"ubicazione 120", "0002", "01",
       [](QVMASTIN& f) { scegli(f.Ubicazione_Sel, QStringLiteral("Palestra")); },
       "fs_inv_carscar = 'E' AND fi_inv_rep_id = 120"},
      // Category "1" is not category "10".
      {"categoria 1", "0002", "01", [](QVMASTIN& f) { scegli(f.Cat_Sel, QStringLiteral("1-")); },
       "fs_inv_carscar = 'E' AND fn_inv_art_id IN (601, 602)"},
      {"anno 2003", "0001", "01", [](QVMASTIN& f) { f.Anno_Sel.setText(QStringLiteral("2003")); },
       "fs_inv_carscar = 'E' AND strftime('%Y', fd_inv_data) = '2003'"},
      {"valore sotto 500", "0001", "01",
       [](QVMASTIN& f) {
         f.Costo.setText(QStringLiteral("500"));
         f.Segno.setText(QStringLiteral("<"));
       },
       "fs_inv_carscar = 'E' AND (CASE WHEN date(fd_inv_data) <= '2001-12-31' THEN fn_inv_imp / 1936.27 ELSE "
       "fn_inv_imp END) * (1 + COALESCE(fn_inv_iva, 0) / 100.0) < 500"},
  };
  for (const auto& c : casi) {
    QVMASTIN& f = apriScuola(QString::fromLatin1(c.scuola));
    scegli(f.Inv_Sel(0), QString::fromLatin1(c.inventario));
    c.scelte(f);
    const QStringList attesi =
        colonna(base + QString::fromLatin1(c.dove) + QStringLiteral(" ORDER BY fn_inv_num"),
                {QString::fromLatin1(c.scuola), QString::fromLatin1(c.inventario)});
    ASSERT_FALSE(attesi.isEmpty()) << c.nome;
    EXPECT_EQ(numeriStampati(f), attesi) << c.nome;
    host().closeForm(f);
  }
}

// The filter takes its choices once for a run: the next run on the same window takes the new ones.
TEST_F(StampaInventario, OgniCorsaPrendeLeSueScelte) {
  QVMASTIN& f = apriScuola(QStringLiteral("0001"));
  scegli(f.Inv_Sel(0), QStringLiteral("01"));
  const auto attesi = [this](const char* dove) {
    return colonna(
        QStringLiteral("SELECT fn_inv_num FROM tb_mag_inv WHERE fs_inv_sc = '0001' AND fs_inv_quale = "
                       "'01' AND fs_inv_carscar = 'E' AND ") +
            QString::fromLatin1(dove) + QStringLiteral(" ORDER BY fn_inv_num"),
        {});
  };
  f.Anno_Sel.setText(QStringLiteral("2003"));
  const QStringList del2003 = attesi("strftime('%Y', fd_inv_data) = '2003'");
  ASSERT_FALSE(del2003.isEmpty());
  EXPECT_EQ(numeriStampati(f), del2003);
  f.Anno_Sel.setText(QStringLiteral("9999"));
  f.Tp_sce.setListIndex(1);
  const QStringList inCarico = attesi("fs_inv_sc_sn = 'N'");
  ASSERT_NE(inCarico, del2003);
  EXPECT_EQ(numeriStampati(f), inCarico);
  host().closeForm(f);
}

TEST_F(StampaInventario, IlRiepilogoSommaQuantitaPerValoreConIva) {
  QVMASTIN& f = apriScuola(QStringLiteral("0002"));
  scegli(f.Inv_Sel(0), QStringLiteral("01"));
  scegliStampa(f, 0);
  const QStringList righe = stampaVideo(f);
  // Row 1, category "1": the articles 601 and 602, and with them the items whose article has no
  // category (605) or is missing (998).
  const double atteso =
      valore(QStringLiteral(
                 "SELECT SUM(fn_inv_qua * (CASE WHEN date(fd_inv_data) <= '2001-12-31' THEN fn_inv_imp / "
                 "1936.27 ELSE fn_inv_imp END) * (1 + COALESCE(fn_inv_iva, 0) / 100.0)) FROM tb_mag_inv "
                 "WHERE fs_inv_sc = '0002' AND fs_inv_quale = '01' AND fs_inv_carscar = 'E' AND "
                 "fn_inv_art_id IN (601, 602, 605, 998)"))
          .toDouble();
  const auto riga = std::find_if(righe.begin(), righe.end(), [](const QString& r) {
    return r.startsWith(QLatin1String("1-Mobili e arredi"));
  });
  ASSERT_NE(riga, righe.end());
  const QStringList celle = riga->split(QLatin1Char('|'));
  ASSERT_GE(celle.size(), 7);
  EXPECT_EQ(celle.at(6).trimmed(), QLocale(QLocale::Italian).toString(atteso, 'f', 2)) << riga->toStdString();
  EXPECT_EQ(std::count_if(
                righe.begin(), righe.end(),
                [](const QString& r) { return r.startsWith(QLatin1String("-----------C A T E G O R I A")); }),
            1);
  EXPECT_TRUE(righe.last().startsWith(QLatin1String("Data di Stampa:")));
}

TEST_F(StampaInventario, LAliquotaNullaDiventaZeroSoloSeIlBeneEStampato) {
  const QString nulle = QStringLiteral(
      "SELECT COUNT(*) FROM tb_mag_inv WHERE fs_inv_sc = '0001' AND fs_inv_quale = '01' AND fn_inv_iva IS "
      "NULL");
  ASSERT_GT(valore(nulle).toInt(), 0);
  QVMASTIN& f = apriScuola(QStringLiteral("0001"));
  scegli(f.Inv_Sel(0), QStringLiteral("01"));
  // Items of inventory 02 are not printed and keep their Null rate.
  const int altre = valore(QStringLiteral("SELECT COUNT(*) FROM tb_mag_inv WHERE fs_inv_sc = '0001' AND "
                                          "fs_inv_quale = '02' AND fn_inv_iva IS NULL"))
                        .toInt();
  numeriStampati(f);
  // The unload rows whose load row is printed are corrected with it.
  EXPECT_EQ(
      valore(nulle + QStringLiteral(" AND fn_inv_num IN (SELECT fn_inv_num FROM tb_mag_inv WHERE fs_inv_sc = "
                                    "'0001' AND fs_inv_quale = '01' AND fs_inv_carscar = 'E')"))
          .toInt(),
      0);
  EXPECT_EQ(valore(QStringLiteral(
                       "SELECT COUNT(*) FROM tb_mag_inv WHERE fs_inv_sc = '0001' AND fs_inv_quale = '02' "
                       "AND fn_inv_iva IS NULL"))
                .toInt(),
            altre);
}

// The host refuses the rate of one item: that item keeps its Null rate and its error is told; the
// others printed get theirs in the same chunk, and the print is whole.
TEST_F(StampaInventario, UnAliquotaRifiutataNonFermaLeAltre) {
  // The items of inventory 01 that the print shows and corrects: its load rows and their unloads.
  const QString stampate = QStringLiteral(
      "FROM tb_mag_inv WHERE fs_inv_sc = '0001' AND fs_inv_quale = '01' AND fn_inv_iva IS NULL AND "
      "fn_inv_num IN (SELECT fn_inv_num FROM tb_mag_inv WHERE fs_inv_sc = '0001' AND fs_inv_quale = '01' "
      "AND fs_inv_carscar = 'E')");
  ASSERT_GT(valore(QStringLiteral("SELECT COUNT(DISTINCT fn_inv_num) ") + stampate).toInt(), 1);
  const qlonglong rifiutato = valore(QStringLiteral("SELECT MIN(fn_inv_num) ") + stampate).toLongLong();
  QSqlQuery q(ambiente().connessione().database());
  ASSERT_TRUE(q.exec(rifiutaAliquota(rifiutato))) << q.lastError().text().toStdString();
  q.finish();
  const Stampa_Con_Messaggi stampa = stampaInventario01();
  EXPECT_TRUE(stampa.numeri.contains(QString::number(rifiutato)));
  // Its refusal is told, and nothing else.
  ASSERT_FALSE(stampa.detti.empty());
  for (const auto& m : stampa.detti)
    EXPECT_TRUE(m.text.contains(QStringLiteral("aliquota rifiutata"))) << m.text.toStdString();
  EXPECT_EQ(valore(QStringLiteral("SELECT COUNT(*) ") + stampate + QStringLiteral(" AND fn_inv_num <> ?"),
                   {rifiutato})
                .toInt(),
            0);
  EXPECT_GT(valore(QStringLiteral("SELECT COUNT(*) ") + stampate + QStringLiteral(" AND fn_inv_num = ?"),
                   {rifiutato})
                .toInt(),
            0);
  EXPECT_FALSE(ambiente().connessione().inTransaction());
}

// Many items without a rate, written several statements' worth at a time: each printed item gets its
// rate, one refused in the middle of them keeps its Null rate and is the one error told, and the
// items written with it in the same statement get theirs all the same.
TEST_F(StampaInventario, MoltiBeniSenzaAliquotaLaPrendonoTuttiTranneQuelloRifiutato) {
  QSqlQuery q(ambiente().connessione().database());
  const qlonglong ultimo =
      valore(
          QStringLiteral("SELECT MAX(fn_inv_num) FROM tb_mag_inv WHERE fs_inv_sc = '0001' AND fs_inv_quale = "
                         "'01'"))
          .toLongLong();
  for (const QString& sql :
       {QStringLiteral("CREATE TEMP TABLE modello AS SELECT * FROM tb_mag_inv WHERE fs_inv_sc = '0001' AND "
                       "fs_inv_quale = '01' AND fs_inv_carscar = 'E' AND fs_inv_sc_sn = 'N' LIMIT 1"),
        QStringLiteral(
            "CREATE TEMP TABLE nuovi AS WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n "
            "WHERE i < 250) SELECT m.* FROM modello m, n"),
        QStringLiteral("UPDATE nuovi SET fn_inv_num = %1 + rowid, fn_inv_iva = NULL").arg(ultimo),
        QStringLiteral("INSERT INTO tb_mag_inv SELECT * FROM nuovi"), rifiutaAliquota(ultimo + 150)})
    ASSERT_TRUE(q.exec(sql)) << q.lastError().text().toStdString();
  q.finish();
  const Stampa_Con_Messaggi stampa = stampaInventario01();
  for (const qlonglong n : {ultimo + 1, ultimo + 150, ultimo + 250})
    EXPECT_TRUE(stampa.numeri.contains(QString::number(n))) << n;
  ASSERT_EQ(stampa.detti.size(), 1U);
  EXPECT_TRUE(stampa.detti.front().text.contains(QStringLiteral("aliquota rifiutata")))
      << stampa.detti.front().text.toStdString();
  const QString nuoviSenza = QStringLiteral(
      "SELECT fn_inv_num FROM tb_mag_inv WHERE fs_inv_sc = '0001' AND fs_inv_quale = '01' AND fn_inv_num > ? "
      "AND fn_inv_iva IS NULL");
  EXPECT_EQ(valore(nuoviSenza, {ultimo}).toLongLong(), ultimo + 150);
  EXPECT_EQ(
      valore(QStringLiteral("SELECT COUNT(*) FROM (") + nuoviSenza + QLatin1Char(')'), {ultimo}).toInt(), 1);
  EXPECT_EQ(
      valore(QStringLiteral("SELECT COUNT(*) FROM tb_mag_inv WHERE fs_inv_sc = '0001' AND fs_inv_quale = "
                            "'01' AND fn_inv_num > ? AND fn_inv_iva = 0"),
             {ultimo})
          .toInt(),
      249);
  EXPECT_FALSE(ambiente().connessione().inTransaction());
}

// A print of every inventory of a school lists the items of its inventories mixed, by number: the
// items of each inventory still get their rates, and nothing is told.
TEST_F(StampaInventario, LaStampaDiOgniInventarioDaLAliquotaAiBeniDiTutti) {
  ambiente().connessione().execute(
      QStringLiteral("UPDATE tb_mag_inv SET fn_inv_iva = NULL WHERE fs_inv_sc = '0001'"));
  const QString senza = QStringLiteral(
      "SELECT COUNT(*) FROM tb_mag_inv WHERE fs_inv_sc = '0001' AND fs_inv_quale = ? AND fn_inv_iva IS NULL");
  ASSERT_GT(valore(senza, {QStringLiteral("01")}).toInt(), 1);
  ASSERT_GT(valore(senza, {QStringLiteral("02")}).toInt(), 1);
  QVMASTIN& f = apriScuola(QStringLiteral("0001"));
  f.Inv_Sel(0).setListIndex(-1);
  const std::size_t prima = host().messages().size();
  EXPECT_FALSE(numeriStampati(f).isEmpty());
  EXPECT_EQ(host().messages().size(), prima);
  // Every load row printed, and the unloads of its item, have their rate.
  const QString stampate = QStringLiteral(
      " AND fn_inv_num IN (SELECT fn_inv_num FROM tb_mag_inv e WHERE e.fs_inv_sc = '0001' AND e.fs_inv_quale "
      "= "
      "tb_mag_inv.fs_inv_quale AND e.fs_inv_carscar = 'E')");
  for (const char* inventario : {"01", "02"})
    EXPECT_EQ(valore(senza + stampate, {QString::fromLatin1(inventario)}).toInt(), 0) << inventario;
}

// Another workstation holds the database past the wait while the print sets the missing rates: the
// person gives up at the box, the print is whole all the same, and the rates are set by the next one.
TEST_F(StampaInventario, UnaStampaCheNonPuoScrivereLAliquotaStampaLoStesso) {
  const QString nulle = QStringLiteral(
      "SELECT COUNT(*) FROM tb_mag_inv WHERE fs_inv_sc = '0001' AND fs_inv_quale = '01' AND fn_inv_iva IS "
      "NULL");
  const int prima = valore(nulle).toInt();
  ASSERT_GT(prima, 0);
  platform::db::ConnectionSettings breve;
  breve.sqliteFile = prova.fileDatabase();
  breve.lockWaitMs = 100;
  ambiente().connessione().open(breve);
  QVMASTIN& f = apriScuola(QStringLiteral("0001"));
  scegli(f.Inv_Sel(0), QStringLiteral("01"));
  QStringList bloccati;
  {
    platform::db::Connessione altra;
    altra.open(breve);
    platform::db::TransactionScope blocco(altra);
    host().answerMessage(mb::Cancel, platform::db::databaseInUseText());
    bloccati = numeriStampati(f);
  }
  EXPECT_EQ(valore(nulle).toInt(), prima);
  EXPECT_FALSE(ambiente().connessione().inTransaction());
  EXPECT_EQ(numeriStampati(f), bloccati);
  EXPECT_FALSE(bloccati.isEmpty());
  EXPECT_LT(valore(nulle).toInt(), prima);
}

TEST_F(StampaInventario, IlRipristinoTogliLaNotaERiportaInCaricoUnaCopiaSola) {
  const QStringList passati = colonna(QStringLiteral(
      "SELECT fn_inv_num FROM tb_mag_inv i WHERE fs_inv_sc = '0001' AND fs_inv_quale = '01' AND "
      "fs_inv_carscar = "
      "'E' AND fs_inv_sc_sn = 'S' AND fs_inv_desc LIKE '%-Passato a Inv.%' ORDER BY fn_inv_num"));
  ASSERT_GE(passati.size(), 2);
  QVMASTIN& f = apriScuola(QStringLiteral("0001"));
  scegli(f.Inv_Sel(0), QStringLiteral("01"));
  f.Tp_sce.setListIndex(3);
  f.Ripristina.setEnabled(true);
  EXPECT_TRUE(f.Ripristina.click());
  EXPECT_TRUE(f.Pilota.isTicked());
  f.Copie.setText(QStringLiteral("3"));
  f.Campi_In_Stampa[0] = QStringLiteral("01");
  EXPECT_TRUE(f.dstampa(1).click());
  host().answerMessage(mb::Yes, QStringLiteral("verranno ripristinati"));
  // The first passed item is restored, the second left as it is, then the run stops.
  host().answerMessage(mb::Yes,
                       QStringLiteral("Vuoi stampare l'articolo  ") + passati.at(0) + QStringLiteral(" - "));
  host().answerMessage(mb::No,
                       QStringLiteral("Vuoi stampare l'articolo  ") + passati.at(1) + QStringLiteral(" - "));
  host().answerMessage(mb::Cancel, QStringLiteral("Vuoi stampare l'articolo"));
  EXPECT_TRUE(f.CmdOk.click());
  chiudiVideo();
  const QString stato = QStringLiteral(
      "SELECT fs_inv_sc_sn || '|' || fs_inv_desc FROM tb_mag_inv WHERE fs_inv_sc = '0001' AND fs_inv_quale = "
      "'01' AND "
      "fs_inv_carscar = 'E' AND fn_inv_num = ?");
  const QString primo = valore(stato, {passati.at(0)}).toString();
  EXPECT_TRUE(primo.startsWith(QLatin1String("N|"))) << primo.toStdString();
  EXPECT_FALSE(primo.contains(QLatin1String("Passato"))) << primo.toStdString();
  EXPECT_TRUE(primo.endsWith(QLatin1Char(' '))) << primo.toStdString();
  EXPECT_TRUE(valore(stato, {passati.at(1)}).toString().contains(QLatin1String("S|")));
  // One copy only: the questions were asked once.
  EXPECT_EQ(host()
                .messageTexts()
                .filter(QStringLiteral("Vuoi stampare l'articolo  ") + passati.at(0) + QStringLiteral(" - "))
                .size(),
            1);
}

TEST_F(StampaInventario, LeCopieSbagliateSiDiconoPrimaDellaConfermaDelRipristino) {
  QVMASTIN& f = apriScuola(QStringLiteral("0001"));
  scegli(f.Inv_Sel(0), QStringLiteral("01"));
  f.Tp_sce.setListIndex(3);
  f.Ripristina.setEnabled(true);
  EXPECT_TRUE(f.Ripristina.click());
  f.Campi_In_Stampa[0] = QStringLiteral("01");
  ASSERT_TRUE(f.dstampa(0).value());
  f.Copie.setText(QStringLiteral("1,5"));
  const qsizetype prima = host().messageTexts().size();
  host().answerMessage(mb::Ok, QStringLiteral("Il Numero Copie"));
  EXPECT_TRUE(f.CmdOk.click());
  // Only the copies are told, the focus on them; nothing is restored or asked.
  EXPECT_EQ(host().messageTexts().mid(prima),
            QStringList{QStringLiteral("Il Numero Copie deve essere un numero intero da 1 a 99")});
  EXPECT_TRUE(f.Copie.hasFocus());
}

TEST_F(StampaInventario, IControlliDellaStampaFermanoLaCorsa) {
  const struct {
    const char* nome;
    std::function<void(QVMASTIN&)> scelte;
    const char* messaggio;
    bool stampante = false;  // the copies are asked only of the printer
  } casi[] = {
      {"numeri rovesciati",
       [](QVMASTIN& f) {
         f.Da_N.setText(QStringLiteral("50"));
         f.Ad_N.setText(QStringLiteral("10"));
       },
       "Il numero finale deve essere maggiore del numero iniziale"},
      {"solo numero iniziale", [](QVMASTIN& f) { f.Da_N.setText(QStringLiteral("5")); },
       "Il numero finale deve essere maggiore del numero iniziale"},
      {"segno senza costo", [](QVMASTIN& f) { f.Segno.setText(QStringLiteral("<")); },
       "Occorre indicare il costo di riferimento per la selezione"},
      {"costo non valido",
       [](QVMASTIN& f) {
         f.Segno.setText(QStringLiteral("<"));
         f.Costo.setText(QStringLiteral("1,2,3"));
       },
       "Il costo di riferimento non è un importo valido"},
      {"copie zero", [](QVMASTIN& f) { f.Copie.setText(QStringLiteral("0")); },
       "Il Numero Copie deve essere un numero intero da 1 a 99", true},
      {"copie con virgola", [](QVMASTIN& f) { f.Copie.setText(QStringLiteral("2,5")); },
       "Il Numero Copie deve essere un numero intero da 1 a 99", true},
      {"nessuna colonna", [](QVMASTIN& f) { f.Campi_In_Stampa[0].clear(); },
       "Non è stato selezionato nessun dato da stampare. Impossibile proseguire"},
      {"nessun bene", [](QVMASTIN& f) { f.Anno_Sel.setText(QStringLiteral("1901")); },
       "Non Ci Sono Elementi che soddisfano le selezioni programmate."},
  };
  for (const auto& c : casi) {
    QVMASTIN& f = apriScuola(QStringLiteral("0001"));
    if (!c.stampante) {
      EXPECT_TRUE(f.dstampa(1).click());
    }
    c.scelte(f);
    const qsizetype prima = host().messageTexts().size();
    host().answerMessage(mb::Ok, QString::fromUtf8(c.messaggio));
    EXPECT_TRUE(f.CmdOk.click()) << c.nome;
    const QStringList detti = host().messageTexts().mid(prima);
    ASSERT_EQ(detti.size(), 1) << c.nome;
    EXPECT_EQ(detti.at(0), QString::fromUtf8(c.messaggio)) << c.nome;
    EXPECT_EQ(host().findOpenForm(QStringLiteral("FrmVideo")), nullptr) << c.nome;
    host().closeForm(f);
  }
}

// The records of the print put in number order without SQLite's sort are those of the ordered
// query, record for record; where that order is not certain (a code that is not plain text, a
// number stored as text, two records of the same number, school and inventory as the table compares
// them, a collation other than the plain one or NOCASE) the ordered query gives them.
TEST_F(StampaInventario, IBeniMessiInOrdineSonoQuelliDellaQueryOrdinata) {
  platform::db::Connessione& c = ambiente().connessione();
  const auto tutti = [](platform::db::Recordset rs) {
    QStringList testi;
    for (; !rs.eof(); rs.moveNext())
      for (int campo = 0; campo < rs.fieldCount(); ++campo)
        testi << rs.fieldName(campo) + QLatin1Char('=') +
                     (rs.valueAt(campo).isNull() ? QStringLiteral("<Null>") : rs.valueAt(campo).toString());
    return testi;
  };
  const struct {
    const char* caso;
    std::vector<const char*> prima;  // run before the reads
    bool ordinatiQui;
  } casi[] = {
      {"il demo", {}, true},
      {"una scuola non ASCII",
       {"INSERT INTO tb_mag_inv (fs_inv_sc, fs_inv_quale, fn_inv_num, fs_inv_carscar) VALUES ('è001', '01', "
        "3, "
        "'E')"},
       false},
      {"di nuovo senza", {"DELETE FROM tb_mag_inv WHERE fs_inv_sc = 'è001'"}, true},
      {"un numero scritto come testo",
       {"INSERT INTO tb_mag_inv (fs_inv_sc, fs_inv_quale, fn_inv_num, fs_inv_carscar) VALUES ('0001', '01', "
        "'12a', 'E')"},
       false},
      {"una tabella senza chiave con due beni uguali",
       {"DELETE FROM tb_mag_inv WHERE fn_inv_num = '12a'",
        "CREATE TABLE copia_inv AS SELECT * FROM tb_mag_inv", "DROP TABLE tb_mag_inv",
        "ALTER TABLE copia_inv RENAME TO tb_mag_inv",
        "INSERT INTO tb_mag_inv SELECT * FROM tb_mag_inv WHERE fs_inv_carscar = 'E' LIMIT 1"},
       false},
      {"di nuovo senza il doppio",
       {"DELETE FROM tb_mag_inv WHERE rowid = (SELECT MAX(rowid) FROM tb_mag_inv)"},
       true},
      // The demo's text columns compare without regard to capitals: a small letter goes after a
      // capital by its character, before it without capitals.
      {"codici senza maiuscole",
       {"DROP TABLE tb_mag_inv",
        "CREATE TABLE tb_mag_inv (fs_inv_sc varchar(4) COLLATE NOCASE, fs_inv_quale varchar(2) COLLATE "
        "nocase, fn_inv_num integer, fs_inv_carscar varchar(1), fs_inv_desc varchar(255))",
        "INSERT INTO tb_mag_inv VALUES ('a001', '01', 1, 'E', 'uno'), ('B001', '01', 1, 'E', 'due'), "
        "('B001', 'x1', 2, 'E', 'tre'), ('B001', 'Y1', 2, 'E', 'quattro')"},
       true},
      {"due codici uguali senza maiuscole",
       {"INSERT INTO tb_mag_inv VALUES ('A001', '01', 1, 'E', 'cinque')"},
       false},
      {"un'altra collazione",
       {"DROP TABLE tb_mag_inv",
        "CREATE TABLE tb_mag_inv (fs_inv_sc varchar(4) COLLATE RTRIM, fs_inv_quale varchar(2), fn_inv_num "
        "integer, fs_inv_carscar varchar(1), fs_inv_desc varchar(255))",
        "INSERT INTO tb_mag_inv VALUES ('a001', '01', 1, 'E', 'uno'), ('B001', '01', 1, 'E', 'due')"},
       false},
  };
  for (const auto& caso : casi) {
    SCOPED_TRACE(caso.caso);
    for (const char* sql : caso.prima) esegui(QString::fromUtf8(sql));
    // The whole institute, whose records are those of the case, and one school of the demo.
    for (const char* scuola : {"", "0001"}) {
      const prints::inventory::Query_Beni q = prints::inventory::Componi_Query_Beni(
          QString::fromLatin1(scuola), QString(), std::nullopt, 0, 0, QStringLiteral("E"));
      bool qui = false;
      const QStringList letti = tutti(prints::inventory::Leggi_Beni(c, q, &qui));
      EXPECT_EQ(letti, tutti(c.query(q.sql, q.valori))) << scuola;
      if (*scuola == '\0') {
        EXPECT_EQ(qui, caso.ordinatiQui);
        if (std::string_view(caso.caso) == "il demo") {
          EXPECT_GT(letti.size(), 100);
        }
      }
    }
  }
}

}  // namespace prova_inventario

namespace prova_inventario {

// Each copy on the printer is a job of its own: one the printer did not take is said once and the
// run ends there, no other copy tried and no end message.
TEST_F(StampaInventario, UnaCopiaNonPresaDallaStampanteFermaLeCopie) {
  QVMASTIN& f = apriScuola(QStringLiteral("0001"));
  ASSERT_TRUE(f.dstampa(0).click());
  f.Copie.setText(QStringLiteral("3"));
  host().recordingPrinter().failNextEnd(platform::codici::ErroreStampante);
  host().answerMessage(mb::Ok, QStringLiteral("stampa non è stata eseguita"));
  EXPECT_TRUE(f.CmdOk.click());
  EXPECT_EQ(host().messages().size(), 1u) << host().messageTexts().join(QLatin1Char('\n')).toStdString();
  EXPECT_TRUE(host().messages().back().text.startsWith(QStringLiteral("Errore della stampante")));
  EXPECT_TRUE(host().messages().back().text.contains(QStringLiteral("La stampa non è stata eseguita.")));
  EXPECT_EQ(host().messages().back().title, f.caption());
  EXPECT_FALSE(host().messageTexts().contains(QStringLiteral("Elaborazione terminata")));
  ASSERT_EQ(host().recordingPrinter().documents().size(), 1);
  EXPECT_FALSE(host().recordingPrinter().documents().at(0).ended);
}

}  // namespace prova_inventario
