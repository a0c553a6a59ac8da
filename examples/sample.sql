-- The sample database that ./nv run opens: a small shop with customers,
-- products, orders and their items. The build turns this file into
-- sample.db. Names with spaces and dashes ("e-mail", "unit price") are
-- there on purpose: every tool on this database must quote them.
PRAGMA foreign_keys = ON;

CREATE TABLE customers (
    id       INTEGER PRIMARY KEY,
    name     VARCHAR(40) NOT NULL,
    "e-mail" VARCHAR(60) UNIQUE,
    city     VARCHAR(30),
    since    DATE NOT NULL,
    active   BOOLEAN NOT NULL DEFAULT 1,
    notes    TEXT
);

CREATE TABLE products (
    id           INTEGER PRIMARY KEY,
    name         VARCHAR(40) NOT NULL UNIQUE,
    "unit price" DECIMAL(10,2) NOT NULL CHECK ("unit price" >= 0),
    in_stock     INTEGER NOT NULL DEFAULT 0,
    discontinued BOOLEAN NOT NULL DEFAULT 0,
    description  TEXT
);

CREATE TABLE orders (
    id          INTEGER PRIMARY KEY,
    customer_id INTEGER NOT NULL REFERENCES customers(id),
    ordered_on  DATE NOT NULL,
    shipped_at  DATETIME,
    paid        BOOLEAN NOT NULL DEFAULT 0,
    total       DECIMAL(12,2),
    remarks     TEXT
);

CREATE TABLE order_items (
    order_id     INTEGER NOT NULL REFERENCES orders(id),
    product_id   INTEGER NOT NULL REFERENCES products(id),
    quantity     SMALLINT NOT NULL CHECK (quantity > 0),
    "unit price" DECIMAL(10,2) NOT NULL,
    PRIMARY KEY (order_id, product_id)
);

INSERT INTO customers (id, name, "e-mail", city, since, active, notes) VALUES
 (1, 'Ana Souza', 'ana.souza@example.com', 'Porto Alegre', '2019-03-14', 1, 'Prefers delivery in the morning.'),
 (2, 'Bruno Lima', 'bruno.lima@example.com', 'Curitiba', '2020-07-02', 1, NULL),
 (3, 'Carla Mendes', 'carla@example.com', 'São Paulo', '2018-11-23', 1, 'Wholesale customer.
Invoices go to the head office.'),
 (4, 'Daniel O''Brien', 'dobrien@example.com', 'Dublin', '2021-01-09', 1, NULL),
 (5, 'Elena Petrova', 'elena.p@example.com', 'Sofia', '2017-05-30', 0, 'Account closed at her request.'),
 (6, 'Fábio Araújo', 'fabio.araujo@example.com', 'Recife', '2022-02-17', 1, NULL),
 (7, 'Grace Kim', 'grace.kim@example.com', 'Seoul', '2020-09-12', 1, 'Ships abroad: check customs forms.'),
 (8, 'Hugo Martins', 'hugo@example.com', 'Lisboa', '2019-12-01', 1, NULL),
 (9, 'Inês Costa', 'ines.costa@example.com', 'Coimbra', '2023-04-22', 1, NULL),
 (10, 'João Pereira', 'joao.p@example.com', 'Salvador', '2016-08-08', 1, 'Long-standing customer; ask before substituting.'),
 (11, 'Karin Müller', 'karin.mueller@example.com', 'München', '2021-06-19', 1, NULL),
 (12, 'Luca Rossi', 'luca.rossi@example.com', 'Torino', '2018-02-27', 1, NULL),
 (13, 'Marta Nowak', 'marta.nowak@example.com', 'Kraków', '2020-10-05', 1, 'Pays by bank transfer.'),
 (14, 'Nuno Ferreira', 'nuno.f@example.com', 'Braga', '2022-12-13', 1, NULL),
 (15, 'Olga Ivanova', 'olga.i@example.com', 'Riga', '2019-07-07', 0, NULL),
 (16, 'Pedro Alves', 'pedro.alves@example.com', 'Fortaleza', '2017-03-03', 1, NULL),
 (17, 'Quentin Dubois', 'q.dubois@example.com', 'Lyon', '2023-01-30', 1, 'New customer, first order pending review.'),
 (18, 'Rita Gomes', 'rita.gomes@example.com', 'Belo Horizonte', '2018-09-18', 1, NULL),
 (19, 'Sven Larsson', 'sven.l@example.com', 'Göteborg', '2021-11-11', 1, NULL),
 (20, 'Tânia Ribeiro', 'tania.r@example.com', 'Manaus', '2020-04-26', 1, NULL),
 (21, 'Ulrich Becker', 'u.becker@example.com', 'Hamburg', '2016-12-24', 1, 'Closed between Christmas and New Year.'),
 (22, 'Vera Santos', 'vera.santos@example.com', 'Natal', '2022-08-14', 1, NULL),
 (23, 'Walter Schmidt', 'walter.s@example.com', 'Wien', '2019-02-02', 1, NULL),
 (24, 'Xu Ming', 'xu.ming@example.com', 'Shanghai', '2021-03-21', 1, NULL),
 (25, 'Yara Nunes', 'yara.nunes@example.com', 'Belém', '2023-06-06', 1, NULL),
 (26, 'Zoë de Vries', 'zoe.devries@example.com', 'Utrecht', '2018-05-15', 1, 'Uses the "express" option; bill separately.'),
 (27, 'André Moreau', 'andre.moreau@example.com', 'Québec', '2020-01-17', 1, NULL),
 (28, 'Beatriz Rocha', 'beatriz.r@example.com', 'Florianópolis', '2017-10-10', 1, NULL),
 (29, 'Cláudio Teixeira', NULL, 'Goiânia', '2022-03-03', 1, 'No e-mail: call instead.'),
 (30, 'Diana Horvat', 'diana.h@example.com', 'Zagreb', '2019-09-09', 1, NULL),
 (31, 'Emil Novák', 'emil.novak@example.com', 'Praha', '2021-07-27', 1, NULL),
 (32, 'Fernanda Lopes', 'fernanda.l@example.com', 'Campinas', '2016-06-16', 0, NULL),
 (33, 'Gustavo Reis', 'gustavo.reis@example.com', 'Vitória', '2023-02-14', 1, NULL),
 (34, 'Helena Castro', 'helena.c@example.com', 'Santos', '2018-04-04', 1, NULL),
 (35, 'Igor Kowalski', 'igor.k@example.com', 'Gdańsk', '2020-11-30', 1, NULL),
 (36, 'Júlia Barros', 'julia.barros@example.com', 'Aracaju', '2022-05-05', 1, NULL),
 (37, 'Kenji Watanabe', 'kenji.w@example.com', 'Osaka', '2019-08-20', 1, 'Prefers English invoices.'),
 (38, 'Lúcia Vieira', 'lucia.v@example.com', 'Maceió', '2017-01-01', 1, NULL),
 (39, 'Mateus Cardoso', 'mateus.c@example.com', 'Londrina', '2021-10-10', 1, NULL),
 (40, 'Nadia Haddad', 'nadia.h@example.com', 'Beirut', '2023-03-08', 1, NULL);

INSERT INTO products (id, name, "unit price", in_stock, discontinued, description) VALUES
 (1, 'Espresso beans 1 kg', 24.90, 120, 0, 'Dark roast, whole beans.'),
 (2, 'Filter coffee 500 g', 9.50, 300, 0, 'Medium roast, ground for filters.'),
 (3, 'Green tea 100 bags', 7.20, 80, 0, NULL),
 (4, 'Black tea 250 g', 6.80, 60, 0, 'Loose leaf.'),
 (5, 'Herbal tea sampler', 12.00, 45, 0, 'Twelve kinds, four bags each.'),
 (6, 'Cocoa powder 400 g', 5.40, 90, 0, NULL),
 (7, 'Milk frother', 39.00, 15, 0, 'Battery powered.'),
 (8, 'French press 1 l', 29.90, 25, 0, 'Glass and steel.'),
 (9, 'Moka pot 6 cups', 34.50, 18, 0, NULL),
 (10, 'Paper filters 100', 3.20, 500, 0, 'Size 4.'),
 (11, 'Ceramic mug', 8.90, 140, 0, NULL),
 (12, 'Travel mug', 15.50, 70, 0, 'Keeps drinks hot for six hours.'),
 (13, 'Grinder, manual', 45.00, 12, 0, 'Conical ceramic burrs.'),
 (14, 'Grinder, electric', 89.00, 8, 0, NULL),
 (15, 'Kettle, gooseneck', 59.00, 10, 0, 'Temperature control.'),
 (16, 'Sugar sticks 200', 4.10, 200, 0, NULL),
 (17, 'Brown sugar 1 kg', 3.60, 150, 0, NULL),
 (18, 'Honey 500 g', 11.30, 40, 0, 'Wildflower.'),
 (19, 'Biscotti 250 g', 6.20, 55, 0, 'Almond.'),
 (20, 'Shortbread tin', 9.80, 30, 0, NULL),
 (21, 'Decaf beans 1 kg', 26.40, 35, 0, NULL),
 (22, 'Cold brew bottle', 18.00, 22, 0, NULL),
 (23, 'Chai concentrate', 8.70, 28, 0, 'Spiced, sweetened.'),
 (24, 'Matcha 30 g', 19.90, 16, 0, 'Ceremonial grade.'),
 (25, 'Tea infuser', 4.90, 85, 0, NULL),
 (26, 'Espresso cups (set of 6)', 21.00, 14, 0, NULL),
 (27, 'Barista apron', 17.50, 9, 0, NULL),
 (28, 'Descaling tablets', 7.90, 64, 0, NULL),
 (29, 'Drip coffee maker', 64.00, 0, 1, 'No longer made; replaced by the pour-over set.'),
 (30, 'Pour-over set', 42.00, 20, 0, 'Dripper, carafe and filters.');

-- Orders and their items, generated so that every run of the build makes
-- the same file: 150 orders over 2024, two or three items each.
WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 150)
INSERT INTO orders (id, customer_id, ordered_on, shipped_at, paid, remarks)
SELECT i,
       (i * 17) % 40 + 1,
       date('2024-01-01', '+' || ((i * 37) % 360) || ' days'),
       CASE WHEN i % 5 = 0 THEN NULL
            ELSE datetime('2024-01-01 09:00:00', '+' || ((i * 37) % 360 + 2) || ' days', '+' || (i % 8) || ' hours') END,
       i % 3 <> 0,
       CASE WHEN i % 11 = 0 THEN 'Gift wrap, please.' WHEN i % 13 = 0 THEN 'Leave with the neighbour.' END
FROM n;

WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 150),
     k(j) AS (VALUES (0), (1), (2))
INSERT INTO order_items (order_id, product_id, quantity, "unit price")
SELECT i, p.id, (i + j) % 4 + 1, p."unit price"
FROM n JOIN k ON j < 2 + i % 2
JOIN products p ON p.id = (i * 7 + j * 11) % 30 + 1;

UPDATE orders SET total = (SELECT round(sum(quantity * "unit price"), 2) FROM order_items WHERE order_id = orders.id);
